#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "catalogo/CampoMascaraServicio.h"

// What a descriptor form gives back once filled: a one-line text of the
// fields' captions and values, every field's value, and the value of the
// first text or list field kept beside a service line.
class DescriptorServicio {
 public:
  // What the control of one field holds.
  struct ValorControl {
    bool casilla = false;  // a check box
    bool marcada = false;
    QString texto;         // a text box's or list's value
  };

  // `campos` in field-number order; `controles` by field number (a field
  // without a control is skipped). `Valores` is replaced: element 0 is an
  // empty text and the values fill 1 to NumeroValores.
  static QString CadenaResultanteValor(const QList<CampoMascaraServicio>& campos,
                                       const QHash<qint32, ValorControl>& controles, QStringList& Valores,
                                       qint32& NumeroValores, QString& Aux01String);

  // The warning for a required text field left empty, named by its label
  // `etiqueta` without its colons (a label with nothing else: "this box").
  static QString TextoRequerido(const QString& etiqueta);
};
