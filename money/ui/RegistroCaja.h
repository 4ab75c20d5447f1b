#pragma once

// Installs the cash registers' windows over the sales floor's, at start-up
// (after the sales floor has installed its own).
void RegistrarCaja();
