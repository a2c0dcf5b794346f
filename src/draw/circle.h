// The two circle tools.
#pragma once

namespace ravelin {

// The centre, then a point of the rim. After D or R, a typed diameter or radius, then the centre.
void circle_2p();

// Three points of the rim.
void circle_3p();

} // namespace ravelin
