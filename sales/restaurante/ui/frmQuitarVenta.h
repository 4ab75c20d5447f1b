#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "restaurante/RazonesQuitar.h"

class QDialogButtonBox;
class QListWidget;
class QPlainTextEdit;
class clsTecladoTouch;

// Why a line or a whole account is removed: one reason of the list and a
// comment of at most 254 characters, typed on the keyboard or on the
// dialog's own touch keyboard. "Aceptar" checks that a reason is chosen and
// that the reason which asks for one (-1) has a comment; the comment comes
// back trimmed and in upper case. Enter moves on, never into the comment.
class frmQuitarVenta : public QDialog {
  Q_OBJECT
 public:
  static constexpr qint32 kRazonConComentario = -1;
  static constexpr int kMaximoComentario = 254;

  frmQuitarVenta(const std::vector<RazonesQuitar::Razon>& razones, bool paraRenglon, QWidget* parent = nullptr);
  ~frmQuitarVenta() override;

  bool HayRazon() const;
  // The chosen reason's number; 0 while none is chosen.
  qint32 Razon() const;
  QString Comentarios() const;
  // ValidarDatos: normalises the comment, true when the answer may go.
  bool ValidarDatos();
  QListWidget* lRazones() const { return lista_; }
  QPlainTextEdit* txtComentarios() const { return comentarios_; }
  QDialogButtonBox* Botones() const { return botones_; }
  clsTecladoTouch* Teclado() const { return teclado_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QListWidget* lista_ = nullptr;
  QPlainTextEdit* comentarios_ = nullptr;
  QDialogButtonBox* botones_ = nullptr;
  clsTecladoTouch* teclado_ = nullptr;
};
