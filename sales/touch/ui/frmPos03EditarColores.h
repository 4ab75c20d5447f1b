#pragma once
#include <QDialog>

#include <memory>

class QTreeWidget;
class clsDB;
class RelacionadosBotonera;

// The articles related to one panel button as the same article in other
// colours. Every change is written at once; the window has only Close.
class frmPos03EditarColores : public QDialog {
  Q_OBJECT

 public:
  explicit frmPos03EditarColores(clsDB& db, QWidget* parent = nullptr);
  ~frmPos03EditarColores() override;

  // The button's item has a colour; otherwise the user is told how to give
  // it one and false comes back.
  static bool BotonTieneColor(clsDB& db, qint32 idCategoria);

  void CategoriaActual(qint32 idCategoria);
  QTreeWidget* Lista() const { return lvItemsColores_; }
  // Adds the article chosen (the touch search chooses it for the button).
  void AgregarArticulo(const QString& idItem);
  void QuitarSeleccionado();

 private:
  void cargarRelacionados();

  clsDB& db_;
  std::unique_ptr<RelacionadosBotonera> relacionados_;
  qint32 categoria_ = 0;
  QTreeWidget* lvItemsColores_ = nullptr;
};
