#pragma once
#include <QString>
#include <QStringList>

class QObject;

// The data form of a serial's mask (brand, model, failure...): the service
// catalogue's descriptor form installs it. Until it does, the serial windows
// keep their own ways (the capture goes on without data, the details are
// edited as plain texts).
class IFormularioDatosSerial {
 public:
  virtual ~IFormularioDatosSerial() = default;
  virtual bool Disponible() const { return false; }
  // The form of mask `mascara` over padre; a serial given has its stored
  // values preloaded. True when accepted: valores holds the values in field
  // order (the first one is V01).
  virtual bool Capturar(QObject* padre, const QString& mascara, const QString& serial, QStringList& valores);
};
