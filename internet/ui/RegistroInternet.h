#pragma once

// Installs what the HTTP library's windows offer the rest of the program
// (the captcha dialog). Called once at start-up.
void RegistrarInternet();
