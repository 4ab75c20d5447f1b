#pragma once
#include <QDialog>

#include "mercancia/CorreccionNumerosMercancia.h"

class QLabel;
class QLineEdit;
class QPushButton;
class clsDB;

// Corrects the document, control and order numbers of a saved goods
// document (and of the purchase that points to it). The fields show the
// numbers stored; "Guardar" asks once, then stores them trimmed and in upper
// case in one transaction. A refusal is shown in the window and nothing is
// changed.
class DialogoCorreccionNumerosMercancia : public QDialog {
  Q_OBJECT
 public:
  // Asks the question; unset: yes.
  using Preguntar = std::function<bool(QWidget* dueno, const QString& pregunta)>;

  DialogoCorreccionNumerosMercancia(clsDB& db, bool entrada, qint32 id, bool modoWeb = false,
                                    QWidget* padre = nullptr,
                                    PermisosMercancia::Verificar permiso = PermisosMercancia::DelUsuarioActual());

  void EstablecerPreguntar(Preguntar p) { preguntar_ = std::move(p); }
  QLineEdit* Campo(int i) const { return campos_[i]; }
  QLabel* Aviso() const { return aviso_; }
  QPushButton* Guardar() const { return guardar_; }
  // The numbers as they were stored by the last save.
  const CorreccionNumerosMercancia::Numeros& Guardados() const { return guardados_; }
  // The question asked before storing.
  QString Pregunta() const;

  // Normalises the fields, asks and stores: true when stored.
  bool GuardarNumeros();

 private:
  clsDB& db_;
  bool entrada_;
  qint32 id_;
  bool modoWeb_;
  qint32 rwvs_ = 0;
  PermisosMercancia::Verificar permiso_;
  Preguntar preguntar_;
  QLineEdit* campos_[3] = {};
  QLabel* aviso_ = nullptr;
  QPushButton* guardar_ = nullptr;
  CorreccionNumerosMercancia::Numeros guardados_;
};
