#pragma once
#include <QHash>
#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

// The area behind the ribbon's system button: a column of commands and page
// buttons, and the page shown beside it. Pages host windows that other parts
// of the program create; they are found by their key.
class VistaBackstage : public QWidget {
  Q_OBJECT
 public:
  explicit VistaBackstage(QWidget* parent = nullptr);

  void limpiar();
  QToolButton* agregarComando(qint32 id, const QString& titulo);
  QToolButton* agregarPagina(qint32 id, const QString& titulo);
  // Hosts the window on the page (taking it over); the previous one is
  // deleted. False when there is no such page.
  bool establecerPagina(qint32 id, QWidget* ventana);
  QWidget* ventanaPagina(qint32 id) const;
  void habilitarPagina(qint32 id, bool habilitada);
  void seleccionarPagina(qint32 id);
  qint32 paginaActual() const;

  // Unloads every hosted window (logout, company change, closing); the pages
  // stay, empty, until the ribbon is rebuilt.
  void cerrarPaginas();
  QToolButton* botonComando(qint32 id) const { return comandos_.value(id); }
  QToolButton* botonPagina(qint32 id) const { return paginas_.value(id); }

 signals:
  void comando(int id);
  void cerrar();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QVBoxLayout* columna_ = nullptr;
  QStackedWidget* hojas_ = nullptr;
  QButtonGroup* grupo_ = nullptr;
  QHash<qint32, QToolButton*> comandos_;
  QHash<qint32, QToolButton*> paginas_;
  QHash<qint32, QWidget*> contenedores_;
};
