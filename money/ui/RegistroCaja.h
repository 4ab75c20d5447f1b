#pragma once

// Installs the cash registers' windows over the sales floor's, at start-up
// (after the sales floor has installed its own), and the cards they
// register by number.
void RegistrarCaja();
