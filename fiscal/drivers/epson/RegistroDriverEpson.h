#pragma once

// Makes the Epson / PnP driver the one the factory creates for printer
// type 0.
void RegistrarDriverEpson();
