#pragma once
#include <QPainterPath>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

#include "clinica/EstadoDiente.h"

// One tooth of the dental chart: its number above a drawing of its five
// faces (and, once a whole-piece state was given, the whole piece's
// outline). A left click on a face highlights it and tells the container
// (ClickPieza); the highlight goes when the container's handler returns.
class Diente : public QWidget {
  Q_OBJECT

 public:
  // Size of a tooth on the chart, in pixels.
  static constexpr int kAncho = 48;
  static constexpr int kAlto = 67;

  // Asks for a section's annotation: the title and the starting text in,
  // the text typed out.
  using PedirTexto = std::function<QString(const QString& titulo, const QString& texto)>;

  explicit Diente(QWidget* parent = nullptr);

  const EstadoDiente& Estado() const { return estado_; }

  bool EstablecerEstado(int seccion, const QString& estado, const QString& color, const QString& borde,
                        const QString& trazo);
  qint16 Cuadrante() const { return estado_.Cuadrante(); }
  bool ModoPieza() const { return estado_.ModoPieza(); }
  void ModoPieza(bool v);
  qint16 Profundidad() const { return estado_.Profundidad(); }
  qint16 Numero() const { return estado_.Numero(); }
  void Numero(qint16 numero);
  bool Temporal() const { return estado_.Temporal(); }
  bool PiezaSeleccionada() const { return estado_.PiezaSeleccionada(); }
  int Seleccion() const { return estado_.Seleccion(); }
  void Limpiar() { estado_.Limpiar(); }
  void EstablecerSana();
  // The tooth as a version loads it (see EstadoDiente::Reiniciar).
  void Reiniciar();
  void Refrescar() { update(); }
  void ClearSeleccionado() { EstablecerSeleccion(-1); }
  QString Titulo(int seccion) const { return estado_.Titulo(seccion); }
  QString TituloSeleccionado(int seccion) const { return estado_.TituloSeleccionado(seccion); }
  bool EstaMarcado(int seccion, bool* ok = nullptr) const { return estado_.EstaMarcado(seccion, ok); }
  QString EstadoPieza(int seccion, bool* ok = nullptr) const { return estado_.EstadoPieza(seccion, ok); }
  QString ColorPieza(int seccion, bool* ok = nullptr) const { return estado_.ColorPieza(seccion, ok); }
  QString Anotacion(int seccion, bool* ok = nullptr) const { return estado_.Anotacion(seccion, ok); }
  // With an empty text the annotation is asked ("Anotación para ..."),
  // starting from the current one. False for a section outside 0-5.
  bool EstablecerAnotacion(int seccion, const QString& nuevaAnotacion = QString());
  void EstablecerPedirTexto(PedirTexto pedir) { pedir_ = std::move(pedir); }

  // The face under a point of the widget, -1 for none.
  int CaraEn(const QPoint& punto) const;
  // The drawing area inside the widget.
  QRectF AreaDibujo() const;

  QSize sizeHint() const override { return {kAncho, kAlto}; }

 signals:
  void ClickPieza(int pieza, const QString& titulo);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  void EstablecerSeleccion(int cara);
  // The section's path to fill, and in `contorno` the one to stroke.
  const QPainterPath& Camino(int seccion, const QString& datos, const QPainterPath** contorno) const;

  EstadoDiente estado_;
  PedirTexto pedir_;
  // The parsed path of each section, kept while its text stays.
  mutable std::array<QString, PiezaDental::kSecciones> textoCamino_;
  mutable std::array<QPainterPath, PiezaDental::kSecciones> camino_;
  mutable std::array<QPainterPath, PiezaDental::kSecciones> contorno_;
  mutable std::array<bool, PiezaDental::kSecciones> abierto_{};
};
