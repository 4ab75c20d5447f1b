#pragma once
#include <QWidget>

#include <functional>

class clsZelVuzazir;
class clsOpcionManager;
class clsDB;
class clsEstacionDeTrabajo;

// What every page of the System Options window reads and writes. The window
// itself keeps no data: each control belongs to one of these stores.
struct ContextoOpciones {
  clsZelVuzazir* zel = nullptr;
  clsOpcionManager* opciones = nullptr;
  clsDB* db = nullptr;
  clsEstacionDeTrabajo* estacion = nullptr;
  // May this user change the settings (the window's edit right)?
  bool permitirEdicion = false;
  // The window's caption (the source of the errors a page raises).
  QString tituloVentana;
  // Saves one page (0: every page) as the window's save button does, with
  // its messages; the device tests save their page first.
  std::function<bool(int pagina)> guardarPagina;
};

// One page of the System Options window, shown when its category is chosen.
// The window loads a page the first time it is shown and saves every loaded
// page when the user saves.
class PaginaOpciones : public QWidget {
  Q_OBJECT
 public:
  explicit PaginaOpciones(QWidget* parent = nullptr) : QWidget(parent) {}

  // The page number of the category table (0 to 16).
  virtual int numeroPagina() const = 0;
  // Fills the controls from the stores.
  virtual void Cargar(const ContextoOpciones& c) = 0;
  // Checks the controls before anything is written; false keeps the window
  // open on this page (the page has told the user why).
  virtual bool Validar(const ContextoOpciones& c) { return true; }
  // Writes the controls to the stores; false when a store refused.
  virtual bool Guardar(const ContextoOpciones& c) = 0;
  // Fills the lists that come from the database before the window is shown
  // (the window's LlenarCodigo); false keeps the window from opening.
  virtual bool PrepararListas(const ContextoOpciones&) { return true; }

 signals:
  // A control was changed by the user.
  void modificado();
};

// Pages are registered by number, so the window does not depend on the
// classes of its pages.
class FabricaPaginasOpciones {
 public:
  using Fabrica = std::function<PaginaOpciones*(QWidget* parent)>;
  static void registrar(int pagina, Fabrica fabrica);
  static PaginaOpciones* crear(int pagina, QWidget* parent);
  static bool registrada(int pagina);
};
