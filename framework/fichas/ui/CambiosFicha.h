#pragma once
#include <QObject>
#include <QPointer>

class QWidget;

// Whether the user has edited the record a card shows since it was loaded
// or saved, and the one question a card asks before it lets such changes go
// (closing the window, Escape, Cancelar).
//
// Only the user's own edits count: typing in a box, picking an entry of a
// list, ticking a box or an option. What the card writes into its fields
// while it loads a record changes nothing, so the card never asks about a
// record nobody touched.
class CambiosFicha : public QObject {
  Q_OBJECT
 public:
  // What the user answered to "¿Desea guardar los cambios?".
  enum class Respuesta { Guardar, Descartar, Quedarse };

  // The boxes under marco are watched; boxes a card adds later join the
  // next time it calls vigilar.
  explicit CambiosFicha(QWidget* marco, QObject* parent = nullptr);

  // Watches every box under the frame that is not watched yet.
  void vigilar();
  bool HayCambios() const { return cambios_; }
  // The record on screen was loaded, saved or dropped.
  void olvidar() { cambios_ = false; }

  static QString Pregunta();
  // Asks the question over ventana (Sí, No, Cancelar; Sí preselected).
  static Respuesta Preguntar(QWidget* ventana);

 private:
  void marcar() { cambios_ = true; }

  QPointer<QWidget> marco_;
  bool cambios_ = false;
};
