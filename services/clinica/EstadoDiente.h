#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

#include "PiezaDental.h"
#include "SeccionPieza.h"

// What one tooth of the dental chart holds: its number, the six sections
// with their states, colours and annotations, the face highlighted and
// whether the whole-piece layer is drawn; and the drawing made of it, in
// the order it is painted. It knows no database and no window.
class EstadoDiente {
 public:
  static const QString kBlanco;  // default fill
  static const QString kGris;    // default border and whole-piece outline
  static const QString kRojo;    // highlight

  // One path of the drawing: painted in list order (plain faces, then faces
  // with a state border and the whole-piece outline, then the highlighted
  // face). An empty fill paints none.
  struct Trazo {
    int seccion = 0;
    double grosor = 1.0;
    QString contorno;
    QString relleno;
    QString datos;
  };

  EstadoDiente();

  qint16 Numero() const { return numero_; }
  void Numero(qint16 numero) { numero_ = numero; }
  qint16 Cuadrante() const { return PiezaDental::Cuadrante(numero_); }
  bool Temporal() const { return PiezaDental::Temporal(numero_); }
  qint16 Profundidad() const { return PiezaDental::Profundidad(numero_); }
  bool ModoPieza() const { return modoPieza_; }
  void ModoPieza(bool v) { modoPieza_ = v; }

  // Section 5 first clears the tooth and turns the whole-piece layer on.
  // An empty border or path keeps the one there. False (nothing changed)
  // for a section outside 0-5.
  bool EstablecerEstado(int seccion, const QString& estado, const QString& color, const QString& borde,
                        const QString& trazo);
  // States and annotations emptied, default colours; the whole piece's
  // colour is its border's grey. The layer and the paths stay.
  void Limpiar();
  // The tooth as a version loads it: cleared, the whole-piece layer off
  // and the whole piece's path back to its outer square, so that nothing of
  // the version shown before is kept.
  void Reiniciar();

  // The highlighted face, -1 for none. A value outside 0-4 clears it; true
  // when the highlight changed.
  int Seleccion() const { return seleccion_; }
  bool EstablecerSeleccion(int cara);
  bool PiezaSeleccionada() const { return seleccion_ >= 0 && seleccion_ < PiezaDental::kSecciones; }

  QString Titulo(int seccion) const { return PiezaDental::Titulo(numero_, seccion); }
  QString TituloSeleccionado(int seccion) const { return PiezaDental::TituloSeleccionado(numero_, seccion); }
  // Section reads: false in `ok` (and an empty answer) outside 0-5.
  bool EstaMarcado(int seccion, bool* ok = nullptr) const;
  QString EstadoPieza(int seccion, bool* ok = nullptr) const;
  QString ColorPieza(int seccion, bool* ok = nullptr) const;
  // The annotation without apostrophes.
  QString Anotacion(int seccion, bool* ok = nullptr) const;
  // Stores the text without apostrophes and trimmed; empty clears it.
  bool EstablecerAnotacion(int seccion, const QString& anotacion);
  const SeccionPieza& Seccion(int seccion) const { return secciones_.at(static_cast<size_t>(seccion)); }

  std::vector<Trazo> Dibujo() const;

 private:
  qint16 numero_ = 0;
  bool modoPieza_ = false;
  int seleccion_ = -1;
  std::array<SeccionPieza, PiezaDental::kSecciones> secciones_;
};
