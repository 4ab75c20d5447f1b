#pragma once
#include <QString>

class QObject;

// The descriptor form of a service: a data form laid out from the
// service's mask, whose text becomes the line's details. The catalogue's
// service settings install it; until they do, Disponible() is false and a
// line that needs a descriptor cannot be accepted, saying so.
class IDescriptorServicio {
 public:
  virtual ~IDescriptorServicio() = default;
  virtual bool Disponible() const { return false; }
  // The form over `padre` for the mask, starting from `texto`. True when
  // accepted: `texto` is the descriptor and `auxiliar` the value kept with
  // the line.
  virtual bool PedirDescriptorServicio(QObject* padre, const QString& mascara, QString& texto, QString& auxiliar);

  static QString TextoNoDisponible();
};
