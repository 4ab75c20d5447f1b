#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The countries a company can be set up in, in the order every country list
// shows them, with the code stored for the company ("VE"...), its currency
// and how its tax id is captioned and how long a typed one may be.
class PaisesCompania {
 public:
  // "Venezuela", "Colombia", "México", "República Dominicana", "Panamá".
  static QStringList Nombres();
  // The stored code of list position i ("VE", "CO", "MX", "DO", "PA");
  // empty for any other position (nothing chosen).
  static QString CodigoDeIndice(int indice);
  // The list position of a stored code, compared without regard to case;
  // any other code, the empty one included, gives Venezuela (0).
  static int IndiceDeCodigo(const QString& codigo);
  // "VES" (the current bolívar), "COP", "MXN", "DOP", "PAB"; empty for any
  // other code.
  static QString MonedaDePais(const QString& codigo);

  // Caption of the tax id by the country code, without regard to case:
  // "RFC", "NIT / CC", "RUC", "RNC / CI", otherwise "RIF / CI".
  static QString EtiquetaIdentificacionFiscal(const QString& pais);
  // Longest tax id (also the length of a typed customer or supplier code):
  // 18, 12, 20, 13, otherwise 12.
  static qint16 LongitudIdentificacionFiscal(const QString& pais);
};
