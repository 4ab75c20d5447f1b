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

  // Opens many sealed texts with the key read once, for a look-up that
  // walks many stored values; the key is wiped when it ends.
  class ZEL_VUZAZIR_EXPORT Lote {
   public:
    Lote();
    ~Lote();
    Lote(const Lote&) = delete;
    Lote& operator=(const Lote&) = delete;
    // As SecretosInstalacion::abrir.
    std::optional<QString> abrir(const QString& sellado) const;

   private:
    std::optional<QByteArray> clave_;
  };

  // A keyed digest (HMAC) of a short secret such as a PIN or a card's
  // identifier, under a key derived from this installation's key for one
  // purpose: equal inputs give equal digests, so a unique index can refuse a
  // repeated one, and without the key file nobody can work back from the
  // digest. Lower-case hexadecimal; empty when the key is not available.
  // Every workstation of one installation must share the key file for the
  // digests stored in a shared database to match.
  static QString resumenConClave(const QByteArray& datos, quint64 proposito);

  // The key file, created with a fresh random key on first use.
  static QString rutaClave();

 private:
  static std::optional<QByteArray> clave();
  static std::optional<QString> abrirCon(const QByteArray& clave, const QString& sellado);
};
