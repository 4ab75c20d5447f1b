#pragma once
#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

// The review list of stored inventory documents (adjustments, stock
// checks): number, date, user and description, the newest first, a page at
// a time (the next page is read when the end of the list comes into view);
// Enter or a double click chooses the document shown.
//
// A list of its own derives from it, gives its captions in the
// Presentacion, reads its pages in LeerPagina and calls Empezar at the end
// of its constructor.
class DialogoRevisionPaginada : public QDialog {
  Q_OBJECT
 public:
  struct Presentacion {
    QString nombre;
    QString titulo;
    int filasPagina = 50;
    // The widths of the first columns; without them every column is fitted
    // to the first page.
    QList<int> anchos;
    QSize tamano{720, 420};
  };
  // A document as shown: its number (given back when chosen) and its cells.
  struct Fila {
    qint32 id = 0;
    QStringList celdas;
  };

  // Reads the next page onto the list; false when there was none or it
  // could not be read (the reason shown in the window).
  bool MasFilas();
  qint32 Elegido() const { return elegido_; }
  int Filas() const { return filas_; }
  bool Completa() const { return completa_; }
  QTreeWidget* Lista() const { return lista_; }
  QLabel* Estado() const { return estado_; }
  // Why the last page could not be read; empty when it was.
  const QString& Error() const { return error_; }

  // The columns of the list.
  static QStringList Columnas();
  // The document number as the list shows it: five digits.
  static QString Numero(qint32 id) { return QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0')); }

 protected:
  DialogoRevisionPaginada(const Presentacion& p, QWidget* padre);

  // Up to `cuantas` documents older than `antesDe` (0: from the newest),
  // newest first; false with the reason when they could not be read.
  virtual bool LeerPagina(qint32 antesDe, int cuantas, QList<Fila>& filas, QString& error) = 0;
  // Reads the first page and puts the cursor on its first row.
  void Empezar();

 private:
  void elegir();
  void mostrarEstado();

  Presentacion p_;
  qint32 ultimo_ = 0;
  int filas_ = 0;
  bool completa_ = false;
  qint32 elegido_ = 0;
  QString error_;
  QTreeWidget* lista_ = nullptr;
  QLabel* estado_ = nullptr;
  QPushButton* seleccionar_ = nullptr;
};
