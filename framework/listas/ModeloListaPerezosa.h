#pragma once
#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

#include <memory>

#include "listas/ConsultaLista.h"

class clsDB;

// A long list of codes (every item, every customer) for a combo or list box
// without reading the whole table: the rows are counted once, read a page at
// a time as the list shows them, and searched in the database. The entries
// are in key order; the item data (Qt::UserRole) comes from a second column
// when one is named.
//
// Searches (QComboBox::findText, the keyboard search of a list, the combo
// utilities) reach the database through match(): exact and prefix searches
// of the text and exact searches of the item data. Other kinds of search find
// nothing, since they would have to read every row.
//
// The list cannot take entries of its own; a window that wants to add one
// fills the box with a plain list instead. The database object must outlive
// the model.
class ModeloListaPerezosa : public QAbstractListModel {
  Q_OBJECT
 public:
  static constexpr int kFilasPorPagina = 100;
  // Pages kept in memory; reading one more forgets the others.
  static constexpr int kPaginasEnMemoria = 40;

  ModeloListaPerezosa(clsDB& db, const QString& origen, const QString& clave, const QString& campoDato = {},
                      QObject* parent = nullptr);
  ~ModeloListaPerezosa() override;

  // Counts the rows again and forgets every page read. False when the count
  // could not be run (the database object has shown why); the list is then
  // empty.
  bool Cargar();
  bool CargaOK() const { return cargaOK_; }

  // Row of the entry whose key equals the text, as the database compares
  // codes (case ignored); with distinguirMayusculas the stored key must also
  // match in case. -1 when there is none.
  int Ubicar(const QString& texto, bool distinguirMayusculas = false) const;
  // Row of the first entry whose item data equals the value; -1 when none.
  int UbicarDato(const QVariant& dato) const;
  // Row of the first entry from row desde on whose key begins with the
  // prefix, case ignored; with envolver it starts again at the top when
  // there is none below. -1 when none.
  int UbicarPrefijo(const QString& prefijo, int desde = 0, bool envolver = false) const;

  QString Texto(int fila) const;
  QVariant Dato(int fila) const;

  // The same list for another box (counted again, no page shared).
  ModeloListaPerezosa* Clonar(QObject* parent = nullptr) const;

  // Pages read from the database since the model was made (tells how much
  // of the list a window has really read).
  int PaginasLeidas() const { return paginasLeidas_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                        Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

 private:
  struct Fila {
    QString texto;
    QVariant dato;
  };
  const QVector<Fila>* pagina(int numero) const;
  // Row of a key the database returned: how many keys sort before it.
  int posicionDe(const QString& clave) const;
  // The key and item data of the first row of a one-row statement.
  bool primeraFila(const QString& sql, QString& clave) const;

  clsDB& db_;
  QString origen_, clave_, campoDato_;
  std::unique_ptr<ConsultaLista> consulta_;
  int filas_ = 0;
  bool cargaOK_ = false;
  mutable QHash<int, QVector<Fila>> paginas_;
  mutable int paginasLeidas_ = 0;
};
