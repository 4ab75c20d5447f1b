#pragma once
#include <QList>
#include <QString>

// The mail platforms of the account's list: code (the list's item data),
// text and, for the providers, the SMTP host, port and encryption that are
// filled in and fixed.
class PlataformaCorreo {
 public:
  qint32 codigo = 0;
  QString texto;
  QString servidor;
  qint32 puerto = 0;
  bool ssl = false;
  // Server, port and encryption are fixed and the user name is the address.
  bool fija = false;

  static const QList<PlataformaCorreo>& Todas();
  // The platform of the code; "(Seleccionar)" for an unknown one.
  static PlataformaCorreo DeCodigo(qint32 codigo);
};
