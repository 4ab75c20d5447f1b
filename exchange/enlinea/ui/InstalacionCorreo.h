#pragma once

// Puts the e-mail window behind the options window's mail button and the
// report engine's mail.
class InstalacionCorreo {
 public:
  static void Instalar();
};
