#pragma once
#include <QDialog>
#include <QString>
#include <QVariant>

#include <array>

#include "IVentanaConImagen.h"
#include "opciones/ui/PaginaOpciones.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// "Opciones del Sistema": a tree of categories on the left and one page at a
// time on the right. The window keeps no data of its own; each page reads
// and writes its settings in the stores of the context.
//
// Opening needs right 20067, saving right 20068: without the latter the
// pages are shown read-only and nothing is saved.
//
// Hosted in a page of the backstage it is not a window of its own: leaving
// it (Esc, or anything that would close a dialog) drops what was not saved,
// reloads every page from the stores and leaves it in its place for the
// next visit, and Esc goes on to the backstage, which closes.
//
// To the image store (the company logo's page) it is a window that never
// adds a record, shows its settings while it is open, and lets the logo be
// replaced only with the saving right.
class frmOpciones : public QDialog, public IVentanaConImagen {
  Q_OBJECT
 public:
  static constexpr int kNumeroPaginas = 17;
  static constexpr int kNumeroCategorias = 19;
  static constexpr qint32 kPermisoVentana = 20067;
  static constexpr qint32 kPermisoEdicion = kPermisoVentana + 1;
  static constexpr int kCadenaSinAcceso = 10006;
  static constexpr int kCadenaCambiosGuardados = 10008;

  // The stores of the context must outlive the window.
  explicit frmOpciones(const ContextoOpciones& contexto, QWidget* parent = nullptr);
  ~frmOpciones() override;

  // --- Record-card contract.
  bool PermisoOK() const override { return permisoOK_; }
  bool PermitirEdicion() const override { return permitirEdicion_; }
  bool Agregar() const override { return false; }
  bool CampoMostrar() const override { return permisoOK_ && isVisible(); }
  bool PermitirAgregar = false;
  bool PermitirEliminar = false;
  bool DejarRegistro = false;
  // Lets every page fill its lists from the database; false keeps the
  // window closed.
  bool LlenarCodigo();
  bool Local_LlenarForm() { return true; }
  QVariant local_FocoPrimerCampo() { return {}; }
  bool Local_GuardarRegistro() { return true; }
  QString vNombreCC() const { return {}; }
  QString vNombreTabla() const { return {}; }
  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

  // Saves one page or, with 0, every page that was loaded, in the fixed
  // order; the first failure stops the save and is shown. Settings written
  // before it stay written.
  bool GuardarPagina(int pagina);
  // Loads one page or, with 0, every page; the first failure stops and is shown.
  bool CargarPagina(int pagina);

  // The page shown (0 the start page) and its help topic.
  int paginaVisible() const { return paginaVisible_; }
  int HelpContextID() const { return helpContextId_; }
  QString tituloCategoria() const;
  // The page of a number, nullptr when none is registered for it.
  PaginaOpciones* pagina(int numero) const;
  // The tree node of a category entry (1 to 19).
  QTreeWidgetItem* nodoCategoria(int entrada) const;
  const ContextoOpciones& contexto() const { return contexto_; }

  // The displayed text of a category entry.
  static QString TextoCategoria(int entrada);
  // The page an entry shows, -1 for a group.
  static int PaginaCategoria(int entrada);
  static int PadreCategoria(int entrada);
  static int AyudaPagina(int pagina);

 public slots:
  void done(int r) override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 signals:
  // The options were saved: what they decide elsewhere (the ribbon) follows.
  void Guardado();

 private:
  void construirVentana();
  void DefinirCategorias();
  void AgregarNodosHijos(int padre);
  void crearPaginas();
  void mostrarPagina(int pagina, const QString& titulo);
  void tvOpciones_NodeClick(QTreeWidgetItem* nodo);
  void bGuardar_Click();
  // Runs one step of a load or a save; an error it raises is shown.
  template <typename F>
  bool paso(F&& f);

  bool permisoOK_ = false;
  bool permitirEdicion_ = false;
  ContextoOpciones contexto_;
  QTreeWidget* tvOpciones = nullptr;
  QLabel* lblTituloCategoria = nullptr;
  QPushButton* bGuardar = nullptr;
  QStackedWidget* pbO = nullptr;
  std::array<QWidget*, kNumeroPaginas> paneles_{};
  std::array<PaginaOpciones*, kNumeroPaginas> paginas_{};
  std::array<bool, kNumeroPaginas> cargadas_{};
  std::array<QTreeWidgetItem*, kNumeroCategorias + 1> nodos_{};
  int paginaVisible_ = 0;
  int helpContextId_ = 0;
};
