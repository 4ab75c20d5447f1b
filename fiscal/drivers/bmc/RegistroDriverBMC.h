#pragma once

// Makes the BMC / HKA driver the one of printer type 1.
void RegistrarDriverBMC();
