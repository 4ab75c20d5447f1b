#pragma once

// Installs the cash registers' windows over the sales floor's, at start-up
// (after the sales floor has installed its own): the register window, the
// cards they register by number and the register window's operations.
void RegistrarCaja();
