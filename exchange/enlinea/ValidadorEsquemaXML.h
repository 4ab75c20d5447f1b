#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Checks a document against an XML schema, both given as bytes. Neither is
// allowed to reach outside: no network, no DTD, no external entity, and a
// schema that includes or imports another file is not used. The first
// violation found is reported with its line and the validator's code.
class ValidadorEsquemaXML {
 public:
  struct Resultado {
    bool verificado = false;  // the schema was read and the check ran
    bool valido = false;      // ... and found nothing wrong
    QString razon;            // the validator's text of the first violation
    qint32 linea = 0;
    qint32 codigo = 0;
  };

  static Resultado Validar(const QByteArray& esquema, const QByteArray& documento);
};
