#pragma once
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <vector>

#include "restaurante/RazonesQuitar.h"

class QDialogButtonBox;
class QListWidget;
class QPlainTextEdit;

// Why a line or a whole account is removed: one reason of the list and a
// free comment; "Aceptar" only once a reason is chosen.
class frmQuitarVenta : public QDialog {
  Q_OBJECT
 public:
  frmQuitarVenta(const std::vector<RazonesQuitar::Razon>& razones, bool paraRenglon, QWidget* parent = nullptr);

  // The chosen reason's number; 0 while none is chosen.
  qint32 Razon() const;
  QString Comentarios() const;
  QListWidget* lRazones() const { return lista_; }
  QPlainTextEdit* txtComentarios() const { return comentarios_; }
  QDialogButtonBox* Botones() const { return botones_; }

 private:
  QListWidget* lista_ = nullptr;
  QPlainTextEdit* comentarios_ = nullptr;
  QDialogButtonBox* botones_ = nullptr;
};
