#pragma once
#include <QDialog>
#include <QtGlobal>

#include "caja/SesionCaja.h"
#include "compras/ListaCompras.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class clsDB;

// The review list of saved purchases ("Revisar"): the purchases of the
// session's company and branch that the menu's mode leaves, newest first,
// a page at a time ("Más" adds the next one), searchable by number,
// document, supplier or description. The opener reads SeAcepto and
// CompraElegida after it closes.
class dlgRevisarCompras : public QDialog {
  Q_OBJECT

 public:
  enum Columna {
    colNumero,
    colSede,
    colImportacion,
    colFecha,
    colMonto,
    colDeducible,
    colDocumento,
    colPedido,
    colRetencion,
    colProveedor,
    colNombre,
    colIngreso,
    kColumnas
  };

  dlgRevisarCompras(clsDB& db, const SesionCaja& sesion, const ListaCompras::Filtro& filtro, QWidget* parent = nullptr);

  bool SeAcepto = false;
  qint32 CompraElegida() const { return elegida_; }

  // The rows shown and whether a further page can be asked for.
  QTableWidget* tabla() const { return tabla_; }
  QPushButton* botonMas() const { return mas_; }
  QLineEdit* cajaBuscar() const { return buscar_; }
  // The first page again, with what is typed.
  bool Cargar();

 private:
  void agregarPagina();
  void aceptar();

  clsDB& db_;
  ListaCompras lista_;
  ListaCompras::Filtro filtro_;
  qint32 pagina_ = 0;
  qint32 elegida_ = 0;
  QLineEdit* buscar_ = nullptr;
  QTableWidget* tabla_ = nullptr;
  QLabel* estado_ = nullptr;
  QPushButton* mas_ = nullptr;
  QPushButton* aceptar_ = nullptr;
};
