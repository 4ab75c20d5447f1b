#pragma once
#include "ZelVuzazirExport.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Secrets the program must read back (connection passwords, mail and
// stamping-provider credentials, backup passwords) are sealed with an
// authenticated cipher under this installation's own key. The key lives in a
// file of the machine folder readable only by the program's users, never in
// the database, so a copy of the database alone reveals nothing.
//
// A sealed text is "vsb1:" followed by base64 of nonce and cipher text; it
// can be stored wherever a text fits.
class ZEL_VUZAZIR_EXPORT SecretosInstalacion {
 public:
  static QString sellar(const QString& texto);
  // The original text; nothing when the text was not sealed here, was sealed
  // with another installation's key or was altered.
  static std::optional<QString> abrir(const QString& sellado);
  static bool esSellado(const QString& texto);

  // The key file, created with a fresh random key on first use.
  static QString rutaClave();

 private:
  static std::optional<QByteArray> clave();
};
