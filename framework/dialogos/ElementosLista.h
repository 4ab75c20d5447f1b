#pragma once
#include <QString>
#include <QStringList>

class ReglasSeriales;

// The rules of the list entry dialog ("Definir Lista"): how a typed element
// is checked before it is listed, and the one text the dialog gives back.
class ElementosLista {
 public:
  // How each element is checked (the dialog's "Validar como:" options).
  enum class Validacion { NoValidar = 0, ESNIMEI = 1, ESNIMEIAsiaticos = 2 };

  // The element as it is listed: upper case and trimmed, then, unless
  // NoValidar, through the IMEI rule (the unverifiable one for Asian
  // phones), which may rewrite it and warns when it refuses it. Empty when
  // nothing is to be listed.
  static QString Normalizar(const QString& texto, Validacion validacion, ReglasSeriales& reglas);

  // Upper case and trimmed, as the description is kept.
  static QString NormalizarDescripcion(const QString& texto);

  // The description, then a line break when there are elements (also after
  // an empty description), then the elements separated by ", ".
  static QString Resultado(const QString& descripcion, const QStringList& elementos);
};
