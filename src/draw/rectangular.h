// The rectangle tool, which makes four lines.
#pragma once

namespace ravelin {

// Two opposite corners, each clicked or typed; after R the second counts from the first.
void rectangular();

} // namespace ravelin
