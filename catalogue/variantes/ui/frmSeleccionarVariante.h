#pragma once
#include <QDialog>
#include <QList>
#include <QString>

#include "variantes/SeleccionVariantes.h"

class QListWidget;
class QPushButton;
class QScrollArea;
class QWidget;

// The remarks of a sale line's variants as a grid of toggle buttons, three
// to a line, each the size of the first; a long list scrolls. "Listo"
// returns the chosen texts (none is an answer too); "Cancelar" and the
// close box return nothing.
class frmSeleccionarVariante : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kAnchoBoton = 160;
  static constexpr int kAltoBoton = 64;
  static constexpr int kBotonesPorLinea = 3;

  explicit frmSeleccionarVariante(clsDB& db, QWidget* parent = nullptr);
  ~frmSeleccionarVariante() override;

  void PrepararForm(const QString& ambiente, qint32 carpeta, qint32 boton);
  void PrepararFormVariantePrincipal(const QString& ambiente);
  void PrepararFormCompuestos() {}

  bool Preparado() const { return seleccion_.Preparado(); }
  bool TieneElementos() const { return seleccion_.TieneElementos(); }
  bool SeAcepto() const { return seAcepto_; }
  qint32 NumeroSeleccionados() const { return qint32(resultado_.size()); }
  // The i-th chosen text, from 1.
  QString Seleccionado(int i) const { return resultado_.value(i - 1); }

  // Button k, from 1.
  QPushButton* B(int k) const { return botones_.value(k - 1); }
  int NumeroBotones() const { return int(botones_.size()); }
  QListWidget* lSeleccionado() const { return lista_; }
  QPushButton* cmdOK() const { return ok_; }
  QPushButton* cmdCancelar() const { return cancelar_; }
  QScrollArea* zonaBotones() const { return zona_; }

 private:
  void crearBotones();
  void pulsar(int k);
  void refrescar();
  void listo();

  SeleccionVariantes seleccion_;
  QScrollArea* zona_ = nullptr;
  QWidget* rejilla_ = nullptr;
  QList<QPushButton*> botones_;
  QListWidget* lista_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  bool seAcepto_ = false;
  QStringList resultado_;
};
