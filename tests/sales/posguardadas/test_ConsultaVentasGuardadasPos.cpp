// The review list of the keyboard point of sale, run on each engine over a
// small set of sales: which sales each kind lists, in which order, and what
// its columns show; and which sale the window's review opens.
#include <QSqlRecord>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "PaisDePrueba.h"
#include "PruebaVentasPos.h"
#include "pos/AperturaVentaGuardadaPos.h"
#include "pos/ConsultaVentasGuardadasPos.h"

namespace {

using Tipo = ConsultaVentasGuardadasPos::Tipo;

class ListaVentasPos : public PruebaVentasPos {
 protected:
  void SetUp() override {
    PruebaVentasPos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The company code has a quote: it goes into the list as a literal.
    Venta v;
    v.compania = "O'H";
    v.fecha = "2026-01-03 10:00:00";
    sinDocumento_ = venta(v);
    v.fecha = "2026-01-01 10:00:00";
    v.descuentos = "5";
    v.otroDescuento = "5";
    conFactura_ = venta(v);
    documento(conFactura_, 0, 123, "F-");
    v.descuentos = "0";
    v.otroDescuento = "0";
    v.fecha = "2026-01-02 10:00:00";
    conNota_ = venta(v);
    documento(conNota_, 6, 123);
    // An invoice of another number, and a quote that is not an issued document.
    v.subTotal = "0";
    v.fecha = "2026-01-01 12:00:00";
    conOtra_ = venta(v);
    documento(conOtra_, 0, 124);
    documento(conOtra_, 2, 123);
    // Never listed: another company, a note, a back-office sale, a sale
    // not completed.
    Venta fuera;
    fuera.compania = "OTRA";
    documento(venta(fuera), 0, 123);
    fuera.compania = "O'H";
    fuera.esNota = true;
    venta(fuera);
    fuera.esNota = false;
    fuera.puntoDeVenta = false;
    venta(fuera);
    fuera.puntoDeVenta = true;
    fuera.realizada = false;
    venta(fuera);
  }
  std::vector<qint32> ids(qint32 tipo, bool servidorVWeb = false, qint32 numero = 0) {
    std::vector<qint32> r;
    QSqlQuery q(db());
    const QString sql = ConsultaVentasGuardadasPos::Sql(db_.Sintaxis(), tipo, QStringLiteral("O'H"), servidorVWeb, numero);
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) r.push_back(q.value(0).toInt());
    return r;
  }
  qint32 sinDocumento_ = 0, conFactura_ = 0, conNota_ = 0, conOtra_ = 0;
};

TEST_P(ListaVentasPos, EachKindListsTheCompanysCompletedPointOfSaleSalesNewestFirst) {
  using V = std::vector<qint32>;
  EXPECT_EQ(ids(Tipo::kTodas), (V{conOtra_, conNota_, conFactura_, sinDocumento_}));
  EXPECT_EQ(ids(-1), ids(Tipo::kTodas));
  // The web exchange server lists by creation date.
  EXPECT_EQ(ids(Tipo::kTodas, true), (V{sinDocumento_, conNota_, conOtra_, conFactura_}));
  EXPECT_EQ(ids(Tipo::kSinDocumento), (V{sinDocumento_}));
  EXPECT_EQ(ids(Tipo::kPorFactura, false, 123), (V{conFactura_}));
  EXPECT_EQ(ids(Tipo::kPorNotaCredito, false, 123), (V{conNota_}));
  EXPECT_EQ(ids(Tipo::kPorFactura, false, 125), V{});
  EXPECT_TRUE(ConsultaVentasGuardadasPos::Sql(db_.Sintaxis(), 2, QStringLiteral("O'H"), false).isEmpty());
}

TEST_P(ListaVentasPos, TheColumnsShowCodesPaddedTheDocumentAndTheDiscountShare) {
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(ConsultaVentasGuardadasPos::Sql(db_.Sintaxis(), Tipo::kTodas, QStringLiteral("O'H"), false)));
  struct Fila {
    QString codigo, tipo, documento, cliente;
    double descuento;
  };
  std::map<qint32, Fila> filas;
  while (q.next())
    filas[q.value(0).toInt()] = {q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                                 q.value(4).toString(), q.value(8).toDouble()};
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_EQ(filas[conFactura_].codigo, QStringLiteral("%1").arg(conFactura_, 5, 10, QLatin1Char('0')));
  EXPECT_EQ(filas[conFactura_].documento, "F-00123");
  EXPECT_EQ(filas[conNota_].documento, "00123") << "a document without a prefix still shows its number";
  // The kind tells a sale's invoice from a return's credit note of the
  // same number.
  EXPECT_EQ(filas[conFactura_].tipo, "Factura");
  EXPECT_EQ(filas[conNota_].tipo, QString::fromUtf8("Nota de Crédito"));
  EXPECT_TRUE(filas[sinDocumento_].tipo.isEmpty());
  EXPECT_TRUE(filas[sinDocumento_].documento.isEmpty());
  EXPECT_EQ(filas[conFactura_].cliente, "UNO");
  EXPECT_DOUBLE_EQ(filas[conFactura_].descuento, 10.0);
  EXPECT_DOUBLE_EQ(filas[conOtra_].descuento, 0.0) << "a sub-total of 0 shows no share";
  EXPECT_EQ(q.record().count(), 11);
}

TEST_P(ListaVentasPos, TheReviewOpensTheSaleAskedForOrTheOneChosen) {
  struct Caso {
    const char* nombre;
    qint32 tipo, idVenta;
    bool aceptaNumero;
    const char* elegida;  // the list's answer; nullptr: no list expected
    bool preguntaNumero;
    qint32 esperado;  // -1: the chosen sale
    bool desdeLista;
  };
  const Caso casos[] = {
      {"a sale by id", 0, 7, true, nullptr, false, 7, false},
      {"a sale by id from the document", -1, 9, true, nullptr, false, 9, false},
      {"all sales, one chosen", -1, -1, true, "", false, -1, true},
      {"all sales, list closed", 0, -1, true, "", false, 0, false},
      {"without document, one chosen", 1, -1, true, "", false, -1, true},
      {"by invoice number", 3, -1, true, "", true, -1, true},
      {"by credit note, prompt cancelled", 4, -1, false, nullptr, true, 0, false},
      {"a kind without a list", 2, -1, true, nullptr, false, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    int preguntas = 0;
    QString prompt, sqlVista;
    const bool eligeFila = c.esperado == -1;
    AperturaVentaGuardadaPos a(
        db_, QStringLiteral("O'H"), false,
        [&](const QString& p, qint32& numero) {
          ++preguntas;
          prompt = p;
          numero = 123;
          return c.aceptaNumero;
        },
        [&](const QString& sql) {
          sqlVista = sql;
          return eligeFila ? QString::number(conFactura_) : QString();
        });
    bool desdeLista = !c.desdeLista;
    EXPECT_EQ(a.Elegir(c.tipo, c.idVenta, desdeLista), eligeFila ? conFactura_ : c.esperado);
    EXPECT_EQ(desdeLista, c.desdeLista);
    EXPECT_EQ(preguntas, c.preguntaNumero ? 1 : 0);
    EXPECT_EQ(sqlVista.isEmpty(), c.elegida == nullptr);
    if (c.tipo == 3) {
      EXPECT_EQ(prompt, QString::fromUtf8("Favor introduzca el número de la FACTURA a buscar:"));
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(sqlVista));
      ASSERT_TRUE(q.next());
      EXPECT_EQ(q.value(0).toInt(), conFactura_) << "the typed number reaches the list";
    }
    if (c.tipo == 4) EXPECT_EQ(prompt, QString::fromUtf8("Favor introduzca el número de la NOTA DE CRÉDITO a buscar:"));
  }
}

// Where the till sells on delivery notes (a Mexican shop without its CFDI)
// the note is the paper the customer holds: the list shows its number where
// the sale has no invoice or credit note, and the search by invoice number
// finds a note of that number of a sale it still stands for; the prompt
// names it. Elsewhere only the invoice is searched and shown.
TEST_P(ListaVentasPos, WhereTheTillSellsOnNotesTheNoteIsFoundAndShownByItsNumber) {
  struct Caso {
    const char* que;
    const char* compania = "O'H";
    bool realizada = true, puntoDeVenta = true, anulada = false, devolucion = false;
    // The documents of the sale: kind, number, prefix.
    std::vector<std::tuple<int, int, const char*>> documentos;
    bool hallada = false;    // by the number 77, where notes stand for invoices
    const char* mostrado;    // the list's document column
  };
  const Caso casos[] = {
      {.que = "a note", .documentos = {{1, 77, ""}}, .hallada = true, .mostrado = "00077"},
      {.que = "a note of a series", .documentos = {{1, 77, "R-"}}, .hallada = true, .mostrado = "R-00077"},
      {.que = "a note issued twice", .documentos = {{1, 77, ""}, {1, 79, ""}}, .hallada = true, .mostrado = "00077"},
      {.que = "an invoice", .documentos = {{0, 77, "F-"}}, .hallada = true, .mostrado = "F-00077"},
      {.que = "an annulled invoice", .anulada = true, .documentos = {{0, 77, ""}}, .hallada = true,
       .mostrado = "00077"},
      {.que = "a note later invoiced", .documentos = {{1, 77, ""}, {0, 90, ""}}, .hallada = true,
       .mostrado = "00090"},
      {.que = "an annulled note", .anulada = true, .documentos = {{1, 77, ""}}, .mostrado = "00077"},
      {.que = "a return's note", .devolucion = true, .documentos = {{1, 77, ""}}, .mostrado = "00077"},
      {.que = "another number's note", .documentos = {{1, 78, ""}}, .mostrado = "00078"},
      {.que = "another company's note", .compania = "OTRA", .documentos = {{1, 77, ""}}, .mostrado = nullptr},
      {.que = "a pending sale's note", .realizada = false, .documentos = {{1, 77, ""}}, .mostrado = nullptr},
      {.que = "an office sale's note", .puntoDeVenta = false, .documentos = {{1, 77, ""}}, .mostrado = nullptr},
  };
  std::map<qint32, const Caso*> ventas;
  for (const Caso& c : casos) {
    Venta v;
    v.compania = c.compania;
    v.realizada = c.realizada;
    v.puntoDeVenta = c.puntoDeVenta;
    if (c.devolucion) v.subTotal = "-100";
    const qint32 id = venta(v);
    if (c.anulada) sql(QStringLiteral("UPDATE Ventas SET Anulado = 1 WHERE idVenta = %1").arg(id));
    // Each sale's documents in a series of its own: a number exists once
    // per series.
    for (const auto& [tipo, numero, prefijo] : c.documentos)
      sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Serie, idCompania) SELECT "
                         "idVenta, %2, %3, %4, 'S%1', idCompania FROM Ventas WHERE idVenta = %1")
              .arg(id)
              .arg(tipo)
              .arg(numero)
              .arg(*prefijo ? QStringLiteral("'%1'").arg(QLatin1String(prefijo)) : QStringLiteral("NULL")));
    ventas[id] = &c;
  }
  PaisDePrueba pais;
  for (const char* codigo : {"MX", "VE", "DO", "CO", "PA"}) {
    SCOPED_TRACE(codigo);
    pais.pais = QString::fromLatin1(codigo);
    const bool notas = pais.pais == QLatin1String("MX");
    // What the list shows of each sale, one row a sale.
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(ConsultaVentasGuardadasPos::Sql(db_.Sintaxis(), Tipo::kTodas, QStringLiteral("O'H"), false)))
        << q.lastError().text().toStdString();
    std::map<qint32, QStringList> mostrados;
    while (q.next()) mostrados[q.value(0).toInt()] << q.value(2).toString() + u' ' + q.value(3).toString();
    for (const auto& [id, c] : ventas) {
      SCOPED_TRACE(c->que);
      if (!c->mostrado) {
        EXPECT_EQ(mostrados.count(id), 0u);
        continue;
      }
      // The last document is the paper the sale is shown by.
      const bool nota = std::get<0>(c->documentos.back()) == 1;
      const QString tipo = !nota ? QStringLiteral("Factura") : notas ? QString::fromUtf8("Nota de Remisión") : QString();
      EXPECT_EQ(mostrados[id], QStringList{tipo + u' ' + (notas || !nota ? QString::fromLatin1(c->mostrado) : QString())});
    }
    std::vector<qint32> halladas, esperadas;
    for (const qint32 id : ids(Tipo::kPorFactura, false, 77))
      if (ventas.count(id)) halladas.push_back(id);
    for (auto it = ventas.rbegin(); it != ventas.rend(); ++it) {
      const Caso& c = *it->second;
      const bool factura = std::any_of(c.documentos.begin(), c.documentos.end(),
                                       [](const auto& d) { return std::get<0>(d) == 0 && std::get<1>(d) == 77; });
      if (notas ? c.hallada : factura) esperadas.push_back(it->first);
    }
    EXPECT_EQ(halladas, esperadas);
    EXPECT_EQ(ConsultaVentasGuardadasPos::PromptNumero(Tipo::kPorFactura),
              notas ? QString::fromUtf8("Favor introduzca el número de la FACTURA O NOTA DE REMISIÓN a buscar:")
                    : QString::fromUtf8("Favor introduzca el número de la FACTURA a buscar:"));
    EXPECT_EQ(ConsultaVentasGuardadasPos::PromptNumero(Tipo::kPorNotaCredito),
              QString::fromUtf8("Favor introduzca el número de la NOTA DE CRÉDITO a buscar:"));
  }
}

TEST(VistaVentaPos, ACompletedSaleIsShownReadOnlyWithTheFocusByItsState) {
  struct Caso {
    bool realizada, anulado;
    bool agregar, focoArticulo;
  };
  const Caso casos[] = {{false, false, true, false}, {true, false, false, false}, {true, true, false, true}};
  for (const Caso& c : casos) {
    EncabezadoVenta e;
    e.idVenta = 4;
    e.idCliente = QStringLiteral("C1");
    e.DescripcionCliente = QStringLiteral("UNO");
    e.idUsuario = QStringLiteral("V1");
    e.VentaRealizada = c.realizada;
    e.Anulado = c.anulado;
    const auto v = AperturaVentaGuardadaPos::VistaDe(e);
    EXPECT_EQ(v.Agregar, c.agregar);
    EXPECT_EQ(v.FocoArticulo, c.focoArticulo);
    EXPECT_EQ(v.Anulado, c.anulado);
    EXPECT_EQ(v.idCliente, "C1");
    EXPECT_EQ(v.NombreCliente, "UNO");
    EXPECT_EQ(v.Vendedor, "V1");
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ListaVentasPos);
