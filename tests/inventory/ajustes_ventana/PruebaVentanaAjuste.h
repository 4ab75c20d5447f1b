/*
 * Seeds the stock and fills the environment handed to the window with callbacks that answer from
 * members of the fixture. A test scripts those members, drives the window with keys and clicks,
 * then reads the counters, the recorded menus and the database. The usual order is abrir,
 * comenzar, agregar and validar, with foto or stock for the comparison. Scripted lines wait in a
 * queue until the window opens its editor, and guardar turns them into lines of the window's own
 * collection. The callbacks point at the fixture, so a window must not outlive it.
 */
#pragma once
// The adjustment window on each engine over a small shop: items A (10 on
// the books of warehouse DEF, cost 2), B (5, cost 3), C (-3, cost 1) and
// the composite K (3), each in unit UND of inventory DEF; a second
// inventory INV2 with its own warehouse DEF. The session, rights, prompts
// and report engine are the shared window fixture's. The line editor is a
// stand-in that stores the lines a test scripts, as the editor does:
// confirmed, with the book quantity of the stock row when the line is made.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

#include <deque>
#include <memory>
#include <vector>

#include "../../sales/ajustes/PruebaConteo.h"
#include "../ajustes_comun/PruebaVentanaInventario.h"
#include "MensajesGuionados.h"
#include "PruebaItems.h"
#include "RegistroServicios.h"
#include "ajustes/clsRenglonAjuste.h"
#include "ajustes/ui/frmAjusteInventario.h"
#include "clsDB.h"
#include "clsRecordset.h"

using MensajesAjuste = MensajesVentanaInventario;
using ReportesAjuste = ReportesVentanaInventario;

class PruebaVentanaAjuste : public PruebaVentanaInventario<EntornoAjuste, BitacoraConteo> {
 protected:
  // A scripted line. The quantity is text in invariant form, with a point as decimal mark, and
  // must be readable as a number because guardar uses the parsed value without checking it.
  struct Contado {
    QString item;
    QString cantidad;
  };

  void SetUp() override {
    PruebaVentanaInventario::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // tested here before any SQL runs.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('INV2', 'DEF', 'Otro')"));
    // The costs and book quantities that expected results are worked out from. C starts below
    // zero, so the load of negative stock has a row to find.
    const struct {
      const char* item;
      int tipo;
      const char* libros;
      const char* costo;
    } filas[] = {{"A", 0, "10", "2"}, {"B", 0, "5", "3"}, {"C", 0, "-3", "1"}, {"K", 1, "3", "1"}};
    for (const auto& f : filas) {
      const QString i = QString::fromLatin1(f.item);
      item(i, f.tipo);
      unidad(i, QStringLiteral("UND"), true, QStringLiteral("DEF"));
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('INV2', '%1', 'UND')").arg(i));
      existencia(QStringLiteral("DEF"), QStringLiteral("DEF"), i, QStringLiteral("UND"), QString::fromLatin1(f.libros));
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual) "
                         "VALUES ('DEF', '%1', 'UND', 'DEF', %2)")
              .arg(i, QString::fromLatin1(f.costo)));
      // Keeps the cost that was just written to the database, so lines made by guardar carry the
      // same figure.
      costos_.insert(i, *Monto::leerInvariante(QString::fromLatin1(f.costo)));
    }
    e_.abrirTomas = [this](QWidget*) { ++tomasAbiertas_; };
    // Records title and options as one text joined by bars, then returns the scripted choice. It
    // reads opcion_ when called, so a test may change it between clicks.
    e_.elegirOpcion = [this](QWidget*, const QString& titulo, const QStringList& opciones) {
      menus_ << titulo + QLatin1Char('|') + opciones.join(QLatin1Char('|'));
      return opcion_;
    };
    // The editor's functions keep a reference to the window they were made for and may not be
    // called once it is gone.
    e_.crearEditor = [this](frmAjusteInventario& v) {
      EntornoAjuste::Editor ed;
      ed.agregar = [this, &v] {
        ++editorAbierto_;
        // The queue is emptied as it is stored. Opening the editor again without new scripted
        // lines adds nothing but still raises the counter.
        while (!porAgregar_.empty()) {
          const Contado c = porAgregar_.front();
          porAgregar_.pop_front();
          guardar(v, c, true);
        }
      };
      ed.editarActual = [this, &v] {
        const qint32 n = v.ClaveLineaActual();
        LineaAjuste l;
        // Without a current line, or with a key the collection does not know, the editor does not
        // open: the counter stays and false is returned.
        if (n < 1 || !v.RenglonesF().DevolverLineaAjuste(n, l)) return false;
        ++editorAbierto_;
        // An empty correction stands for an editor opened and left without changes, which still
        // returns true.
        if (!corregida_.isEmpty()) {
          l.CantidadActual = *Monto::leerInvariante(corregida_);
          v.RenglonesF().Editar(n, l);
          v.ActualizarLV(n, false);
        }
        return true;
      };
      ed.desdeTomas = [this, &v](bool negativos) {
        desdeTomas_ << negativos;
        // Bulk mode is on while the lines are stored unpainted, and switched off once they are all
        // in.
        v.CargaMasiva(true);
        clsRecordset rs;
        const QString consulta =
            negativos ? QStringLiteral("SELECT idItem, Cantidad AS Suma FROM Cantidades WHERE Inv = 'DEF' AND "
                                       "Cantidad < 0 ORDER BY idItem")
                      : QStringLiteral("SELECT idItem, SUM(Cant) AS Suma FROM AjusteInventarioTomas WHERE Inv = 'DEF' "
                                       "GROUP BY idItem ORDER BY idItem");
        EXPECT_TRUE(db_.AbrirRs(rs, consulta));
        // Negative stock is loaded with a count of 0, so C goes from -3 on the books to 0. Counts
        // are summed per item over the areas: 2 in one and 3 in another make a single line of 5.
        for (; !rs.Eof(); rs.MoveNext())
          guardar(v, {rs.Texto(QStringLiteral("idItem")), negativos ? QStringLiteral("0")
                                                                    : rs.MontoCampo(QStringLiteral("Suma")).toString()},
                  false);
        v.CargaMasiva(false);
      };
      return ed;
    };
  }
  // A line as the editor stores it: the book quantity read now.
  void guardar(frmAjusteInventario& v, const Contado& c, bool pintar) {
    LineaAjuste l;
    l.idItem = c.item;
    l.Descripcion = QStringLiteral("ITEM ") + c.item;
    l.idDeposito = QStringLiteral("DEF");
    l.idUnidad = QStringLiteral("UND");
    l.ItemCapaCodigo = QStringLiteral("DEF");
    l.CantidadActual = *Monto::leerInvariante(c.cantidad);
    // A key without a stock row, or with a value that cannot be read, counts as 0 on the books.
    l.CantidadAnterior = Monto::desdeVariant(valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' "
                                                                 "AND idDeposito = 'DEF' AND idItem = '%1'")
                                                       .arg(c.item)))
                             .value_or(Monto());
    l.CostoUnitario = costos_.value(c.item);
    l.Valido = true;
    bool condensar = true;
    const qint32 n = v.RenglonesF().Agregar(l, condensar);
    // A fatal assertion leaves just this function, so a caller's loop goes on with its next line.
    ASSERT_GT(n, 0) << v.RenglonesF().Motivo().toStdString();
    if (pintar) v.ActualizarLV(condensar ? n : 0, false);
  }

  std::unique_ptr<frmAjusteInventario> abrir() {
    auto f = std::make_unique<frmAjusteInventario>(e_);
    // The codes are loaded before the window is shown, and the review callback reads revision_
    // when it is called, so a test can set it after opening.
    EXPECT_TRUE(f->LlenarCodigo());
    f->elegirRevision = [this](frmAjusteInventario&) { return revision_; };
    mostrar(*f);
    return f;
  }
  // Enter in the code box: a new adjustment.
  void comenzar(frmAjusteInventario& f) {
    f.cmbCodigo()->setFocus();
    QTest::keyClick(f.cmbCodigo(), Qt::Key_Return);
  }
  // The lines typed in the editor, opened from Agregar.
  void agregar(frmAjusteInventario& f, std::vector<Contado> lineas) {
    // The lines must be queued before the click, because the click runs the editor callback that
    // takes them.
    for (auto& c : lineas) porAgregar_.push_back(c);
    f.bAgregar()->click();
  }
  // Posts by the Validar button, the question answered OK.
  void validar(frmAjusteInventario& f) {
    // The answer is queued first, as the question comes up while the click is still being handled.
    avisos_->responder(vb::OK);
    f.bValidar()->click();
  }
  void contar(const char* inv, const char* area, const char* item, const char* cant) {
    sql(QStringLiteral("INSERT INTO AjusteInventarioTomas (Inv, idArea, idDeposito, idItem, idUnidad, ItemCapaCodigo, "
                       "Cant) VALUES ('%1', '%2', 'DEF', '%3', 'UND', 'DEF', %4)")
            .arg(QString::fromLatin1(inv), QString::fromLatin1(area), QString::fromLatin1(item),
                 QString::fromLatin1(cant)));
  }
  int tomas(const char* inv) {
    // The condition travels inside the table text, since cuantos takes a single argument.
    return cuantos(QStringLiteral("AjusteInventarioTomas WHERE Inv = '%1'").arg(QString::fromLatin1(inv)));
  }
  QString stock(const char* item) {
    const QVariant v = valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = 'DEF' "
                                            "AND idItem = '%1'")
                                 .arg(QString::fromLatin1(item)));
    // A dash means that there is no stock row, which keeps that case apart from a row holding 0.
    return v.isNull() ? QStringLiteral("-") : Monto::desdeVariant(v).value_or(Monto()).toString();
  }
  // The stock, the headers and the ledger rows, in one comparable text.
  QString foto() {
    // The fixed order makes two snapshots comparable as text. Rows of all inventories are
    // included, though the text names just the item, as in "A=10".
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT idItem, Cantidad FROM Cantidades ORDER BY Inv, idDeposito, idItem"));
    QString t;
    while (q.next()) t += q.value(0).toString() + QLatin1Char('=') + Monto::desdeVariant(q.value(1)).value_or(Monto()).toString() + QLatin1Char(' ');
    // The arguments apply to the literal alone and not to the text built so far, so a percent sign
    // in an item code is left as it is.
    return t + QStringLiteral("ajustes=%1 movimientos=%2")
                   .arg(cuantos(QStringLiteral("AjusteInventario")))
                   .arg(cuantos(QStringLiteral("MovimientoInventario_A")));
  }

  QHash<QString, Monto> costos_;
  std::deque<Contado> porAgregar_;
  QString corregida_;
  QList<bool> desdeTomas_;
  QStringList menus_;
  qint32 opcion_ = 0;
  int tomasAbiertas_ = 0;
  int editorAbierto_ = 0;
};
