#pragma once
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;

// The pick-one list of stored records over a typed filter: "Buscar:" with
// the filter box, the list, a count line and "Seleccionar" / "Cerrar". The
// list follows the filter a moment after the typing stops; Enter (after
// reading what was typed, when that is still pending) or a double click
// chooses the row shown. A paged list reads its next page when its end
// comes into view.
//
// A list of its own derives from it, gives its captions in the
// Presentacion, reads its rows in LeerTodas (a paged one in LeerFilas) and
// calls Refrescar at the end of its constructor.
class DialogoListaFiltrada : public QDialog {
  Q_OBJECT
 public:
  struct Presentacion {
    // The window's object name; empty: none.
    QString nombre;
    QString titulo;
    // The grey hint of the empty filter box.
    QString ayudaFiltro;
    // The list's object name; empty: none.
    QString nombreLista;
    QStringList columnas;
    // The count line with no row, and before the number of rows.
    QString textoVacio = QStringLiteral("La búsqueda no arrojo resultados");
    QString textoCuenta = QStringLiteral("Elementos Encontrados: ");
    // The columns whose cells are right-aligned (amounts).
    QList<int> columnasDerecha;
    // The next page is read when the list is scrolled to its end.
    bool porPaginas = false;
  };

  // A row as shown: its key (given back when chosen) and its cells.
  struct Fila {
    qint32 id = 0;
    QStringList celdas;
  };

  // Reads the list again from its top with the filter typed; false with
  // the error shown in the window when it could not be read.
  bool Refrescar();
  // Reads the next page onto the list, with the filter of the last
  // Refrescar; false when there was none, the list is complete or it could
  // not be read.
  bool MasFilas();
  // The chosen row's key; 0 while none was chosen.
  qint32 Elegido() const { return elegido_; }
  qint32 Filas() const { return filas_; }
  // No more rows follow the ones shown.
  bool Completa() const { return completa_; }
  QLineEdit* Filtro() const { return filtro_; }
  QTreeWidget* Lista() const { return lista_; }
  QLabel* Estado() const { return estado_; }

 protected:
  DialogoListaFiltrada(const Presentacion& p, QWidget* padre);

  // A list read whole gives every row that matches texto (taken
  // literally); false with the reason when they could not be read.
  virtual bool LeerTodas(const QString& texto, QList<Fila>& filas, QString& error);
  // A paged list gives the rows that match texto: from the top when
  // desdeElPrincipio, else the ones after those read so far; completa tells
  // that no more follow. By default the list is read whole (LeerTodas).
  virtual bool LeerFilas(const QString& texto, bool desdeElPrincipio, QList<Fila>& filas, bool& completa,
                         QString& error);

  // Shows the list modally: the key chosen, 0 when cancelled; a list that
  // could not be read is not shown (0, and its error goes to error when
  // given).
  qint32 Mostrar(QString* error);

  // The engine's rows (anything with an id and its cells) as shown.
  template <class F>
  static QList<Fila> ComoFilas(const QList<F>& filas) {
    QList<Fila> r;
    r.reserve(filas.size());
    for (const F& f : filas) r << Fila{f.id, f.celdas};
    return r;
  }

 private:
  void agregar(const QList<Fila>& filas);
  void elegir();
  void mostrarEstado();

  Presentacion p_;
  // The filter the rows shown were read with (the next page keeps it).
  QString texto_;
  qint32 filas_ = 0;
  bool completa_ = false;
  qint32 elegido_ = 0;
  QString error_;
  QLineEdit* filtro_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QLabel* estado_ = nullptr;
  QPushButton* seleccionar_ = nullptr;
  QTimer* espera_ = nullptr;
};
