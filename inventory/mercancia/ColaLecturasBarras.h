#pragma once
#include <QString>
#include <QStringList>

#include <functional>

// The characters of a barcode reader turned into whole readings: a reading
// ends with CR, LF or a CR LF pair (one end), control characters before it
// are dropped, and each reading is handed on only while the data event is
// enabled; those that come meanwhile wait in order.
class ColaLecturasBarras {
 public:
  using Entrega = std::function<void(const QString& lectura)>;

  explicit ColaLecturasBarras(Entrega entrega) : entrega_(std::move(entrega)) {}

  void Agregar(const QString& texto);
  // Enables the next delivery and hands over a reading that was waiting.
  void Habilitar();
  bool Habilitada() const { return habilitada_; }
  qsizetype Pendientes() const { return listas_.size(); }
  // The part of a reading not yet ended.
  const QString& Parcial() const { return parcial_; }

 private:
  void entregar();

  Entrega entrega_;
  QString parcial_;
  QStringList listas_;
  bool finCR_ = false;
  bool habilitada_ = false;
  bool entregando_ = false;
};
