#pragma once

// Installs what the HTTP library's windows offer the rest of the program
// (the captcha dialog, the question of a certificate this computer does
// not trust). Called once at start-up.
void RegistrarInternet();
