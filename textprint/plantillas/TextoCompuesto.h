#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QVector>

struct SecuenciasEmulacion;

// Printer bytes being composed, with the stretches that came from the data
// (values of record-set fields) marked. Those stretches are printed as they
// are: line tags are looked for only outside them, so a value holding
// "<br>" does not end a line, and the tags of the template language inside a
// value were never read as tags.
class TextoCompuesto {
 public:
  struct Tramo {
    qsizetype inicio;
    qsizetype fin;  // one past the last byte
  };

  TextoCompuesto() = default;
  explicit TextoCompuesto(QByteArray bytes) : bytes_(std::move(bytes)) {}

  void Agregar(QByteArrayView bytes);
  void AgregarDato(QByteArrayView bytes);
  // The part [desde, hasta) of another text, its data marked as there.
  void Agregar(const TextoCompuesto& otro, qsizetype desde = 0, qsizetype hasta = -1);
  void Reservar(qsizetype n) { bytes_.reserve(n); }
  void Limpiar();

  const QByteArray& Bytes() const { return bytes_; }
  qsizetype Tamano() const { return bytes_.size(); }
  bool Vacio() const { return bytes_.isEmpty(); }
  const QVector<Tramo>& Datos() const { return datos_; }

  // First `marca` at or after `desde` that lies wholly outside the data
  // (exact case); -1 when none.
  qsizetype BuscarMarca(QByteArrayView marca, qsizetype desde = 0) const;
  // The text ends with `marca` outside the data.
  bool TerminaConMarca(QByteArrayView marca) const;
  // Something other than blanks stands in [desde, hasta) once the
  // emulation's sequences are taken out of the template's own bytes; data
  // counts as it is.
  bool TieneTextoVisible(qsizetype desde, qsizetype hasta, const SecuenciasEmulacion& emulacion) const;

 private:
  QByteArray bytes_;
  QVector<Tramo> datos_;
};
