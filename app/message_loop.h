// The message loop: idle time goes to the frame loop; after every dispatched message the
// requests the game made are carried out, in a fixed order.
#pragma once

void runMessageLoop();
bool carryOutRequests();  // false when the loop is to end
