#pragma once
#include <QUrl>
#include <QWidget>

#include "ayuda/IVisorAyuda.h"

class QLineEdit;
class QTextBrowser;
class QToolButton;

// The help window: the pages of the program's help, with its contents,
// back and forward, and a search in the page shown.
class frmAyuda : public QWidget {
  Q_OBJECT

 public:
  explicit frmAyuda(QWidget* padre = nullptr);

  void MostrarPagina(const QUrl& url, IVisorAyuda::Vista vista);
  QUrl PaginaActual() const;
  QTextBrowser* Navegador() const { return navegador_; }
  QLineEdit* CajaBuscar() const { return buscar_; }

 signals:
  void paginaMostrada(const QUrl& url);

 private:
  void buscarEnPagina();
  void actualizarTitulo();

  QTextBrowser* navegador_;
  QLineEdit* buscar_;
  QToolButton* bContenido_;
  QToolButton* bAtras_;
  QToolButton* bAdelante_;
  QUrl inicio_;
};
