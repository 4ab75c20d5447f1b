#pragma once
#include <QString>
#include <QtGlobal>

// Where the SENIAT's RIF search is reached, a setting of the installation:
// registry value "SitioSENIAT" (machine hive, under the program's key). A
// bare host name, or an address that says "http://", is reached over plain
// HTTP (port 80 unless the address gives one); an address that says
// "https://" over TLS with the certificate verified (port 443 unless given).
// A path in the address is put ahead of the search's own paths.
class SitioSENIAT {
 public:
  static const QString kValorRegistro;       // "SitioSENIAT"
  static const QString kServidorPorDefecto;  // the SENIAT's public host

  // The setting as stored (kServidorPorDefecto when absent or blank).
  static QString LeerAjuste();
  static SitioSENIAT Leer() { return Desde(LeerAjuste()); }
  // The other tax authorities' sites take a setting of the same form under
  // their own registry value.
  static SitioSENIAT LeerDe(const QString& valorRegistro, const QString& porDefecto);
  // Not valid for another scheme, an address without a host or one that
  // carries credentials.
  static SitioSENIAT Desde(const QString& ajuste);

  bool Valido() const { return !servidor_.isEmpty(); }
  QString Servidor() const { return servidor_; }
  qint32 Puerto() const { return puerto_; }
  bool UsarSSL() const { return usarSSL_; }
  // The path of a file of the site, with the address's own path ahead and no
  // leading "/" ("BuscaRif/Captcha.jpg", "base/BuscaRif/Captcha.jpg").
  QString Archivo(const QString& ruta) const;

 private:
  QString servidor_;
  qint32 puerto_ = 80;
  bool usarSSL_ = false;
  QString prefijo_;
};
