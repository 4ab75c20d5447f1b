// The look-ups every document window shares, run on each engine: the
// salespeople offered (a user bound to one sees only that one), the price
// lists, the payment forms and points of a cash box; and the names of the
// movement types and serial checks.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <set>

#include "EsquemaDePrueba.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "comunes/ConsultasDocumento.h"
#include "comunes/DocumentosMovimientoCuenta.h"

namespace {

using Codigos = std::set<QString>;

TEST(ConsultasDocumento, CadaTipoDeMovimientoDaSuNombreYSuTabla) {
  struct Caso {
    qint32 tipo;
    // The sign matters for type 2: a quantity of 3 is named "Venta" and -3 "Devolución", though
    // both point to idVenta in Ventas. Type 3 is also a return, but its key is idDevolucion.
    qint64 cantidad;
    const char* largo;
    const char* corto;
    const char* clave;
    const char* tabla;
  };
  // The last two rows differ on purpose. Type 6 is known but has no document, so key and table are
  // emptied, while the unknown type 9 returns no name and leaves both as the caller had them.
  const Caso casos[] = {
      {0, 1, "Entrada de Artículos", "Entrada", "idIngreso", "IngresoMercancia"},
      {2, 3, "Venta", "Venta", "idVenta", "Ventas"},
      {2, -3, "Devolución", "Devolución", "idVenta", "Ventas"},
      {3, 1, "Devolución", "Devolución", "idDevolucion", "Ventas"},
      {5, 1, "Ajuste Usuario", "Ajuste", "idAjuste", "AjusteInventario"},
      {6, 1, "Ajuste Sistema", "Sistema", "", ""},
      {9, 1, "", "", "antes", "antes"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    // The short form may change only the name returned; key and table must come out the same in
    // both passes.
    for (bool corto : {false, true}) {
      // Starting from "antes" and not from empty strings is what tells an output that was cleared
      // from one that was never written.
      QString clave = QStringLiteral("antes"), tabla = QStringLiteral("antes");
      EXPECT_EQ(ConsultasDocumento::TablaMovimientoInventario(c.tipo, clave, corto, tabla, c.cantidad),
                QString::fromUtf8(corto ? c.corto : c.largo));
      EXPECT_EQ(clave, QString::fromLatin1(c.clave));
      EXPECT_EQ(tabla, QString::fromLatin1(c.tabla));
    }
  }
  EXPECT_EQ(ConsultasDocumento::TextoEstadoSerial(3), QStringLiteral("Ya Vendido"));
  EXPECT_EQ(ConsultasDocumento::TextoEstadoSerial(8), QStringLiteral("Depósito incorrecto"));
}

// The same field 3 has a help text when the second argument is true and none when it is false. The
// fourth argument picks the title, "Nuevo renglón" when true and "Editar renglón" when false.
TEST(ConsultasDocumento, LaAyudaDeUnCampoSoloParaLosCamposConocidos) {
  QString titulo;
  EXPECT_TRUE(ConsultasDocumento::TextoAyudaCampoRenglon(3, true, QStringLiteral("X"), false, titulo)
                  .startsWith(QStringLiteral("Introduzca el monto de descuento")));
  EXPECT_EQ(titulo, QStringLiteral("Editar renglón: X"));
  EXPECT_EQ(ConsultasDocumento::TextoAyudaCampoRenglon(2, false, QStringLiteral("Y"), true, titulo),
            QStringLiteral("Introduzca el costo del artículo sin impuesto y pulse ENTER"));
  EXPECT_EQ(titulo, QStringLiteral("Nuevo renglón: Y"));
  EXPECT_TRUE(ConsultasDocumento::TextoAyudaCampoRenglon(3, false, QString(), true, titulo).isEmpty());
  // titulo still held "Nuevo renglón: Y" from the call before, so this shows that a field without
  // help clears the title too.
  EXPECT_TRUE(titulo.isEmpty());
}

class Consultas : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Each row is there to be kept or dropped by one filter. V1 only sells, S1 only services and
    // O1 does both but is hidden. P1 and P4 are plain points, P2 is tied to a card, and P3 has no
    // destination account. C1 has its own forms and its own point, while C2 has neither. DEF and
    // EFECTIVO are expected by the tests but not inserted here, so they must come from the base
    // set-up.
    for (const char* s : {
             "INSERT INTO Personal (idPersonal, Oculto, Estado_Venta, Estado_Servicio) VALUES ('V1', 0, 1, 0)",
             "INSERT INTO Personal (idPersonal, Oculto, Estado_Venta, Estado_Servicio) VALUES ('S1', 0, 0, 1)",
             "INSERT INTO Personal (idPersonal, Oculto, Estado_Venta, Estado_Servicio) VALUES ('O1', 1, 1, 1)",
             "INSERT INTO ListaDePrecios (idLista, Descripcion, Virtual) VALUES ('VIRT', 'VIRTUAL', 1)",
             "INSERT INTO FormasDePago (idFormaDePago, UtilizaPunto, Sistema) VALUES ('TDX', 1, 0)",
             "INSERT INTO FormasDePago (idFormaDePago, UtilizaPunto, Sistema) VALUES ('SISX', 0, 1)",
             "INSERT INTO Cajas (idCaja) VALUES ('C1')",
             "INSERT INTO Cajas (idCaja) VALUES ('C2')",
             "INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('C1', 'TDX')",
             "INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('C1', 'EFECTIVO')",
             "INSERT INTO CuentasBancos (idCB, idCompania) VALUES ('CB1', 'DEF')",
             "INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino) VALUES ('P1', 'TDX', 'CB1')",
             "INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino, idTarjeta) VALUES ('P2', 'TDX', 'CB1', "
             "'VISA')",
             "INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino) VALUES ('P3', 'TDX', NULL)",
             "INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino) VALUES ('P4', 'TDX', 'CB1')",
             "INSERT INTO CajasPuntosDePago (idCaja, idPuntoDePago) VALUES ('C1', 'P4')",
         }) {
      QSqlQuery q(db());
      // The assertion stops at the first insert that fails and prints its statement, so later
      // tests don't run on half the data.
      ASSERT_TRUE(q.exec(QString::fromLatin1(s))) << s << ": " << q.lastError().text().toStdString();
    }
  }
  // Collects the first column of the query as a set, so neither the order nor repeated rows can be
  // seen in the result. A test that cares about duplicates has to count them separately.
  Codigos filas(const QString& sql) {
    Codigos r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, sql)) << sql.toStdString();
    for (; !rs.Eof(); rs.MoveNext()) r.insert(rs.Texto(rs.NombreCampo(0)));
    return r;
  }
};

TEST_P(Consultas, LosVendedoresOfrecidosSegunElUsuarioYElDocumento) {
  struct Caso {
    const char* nombre;
    const char* asignado;
    bool venta, servicio, sinFiltro;
    QStringList esperados;
  };
  // An assigned seller wins over the other flags: with S1 assigned, V1 is missing even though
  // sinFiltro is true. Without one, venta and servicio add up, and with neither only DEF is left.
  // O1 is in no expected list, so hidden staff stay out even without a filter.
  const Caso casos[] = {
      {"usuario con vendedor propio", "S1", true, true, true, {"S1", "DEF"}},
      {"venta", "", true, false, false, {"DEF", "V1"}},
      {"servicio", "", false, true, false, {"S1", "DEF"}},
      {"venta o servicio", "", true, true, false, {"DEF", "S1", "V1"}},
      {"ninguno", "", false, false, false, {"DEF"}},
      {"sin filtro", "", false, false, true, {"DEF", "S1", "V1"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The start value -2 is no valid index, so the check below fails if the call leaves it unset.
    qint32 seleccion = -2;
    const QStringList lista = ConsultasDocumento::ListaVendedores(db_, QString::fromLatin1(c.asignado), c.venta, c.servicio,
                                                            c.sinFiltro, false, seleccion);
    EXPECT_EQ(Codigos(lista.begin(), lista.end()), Codigos(c.esperados.begin(), c.esperados.end()));
    // The sets compared above would hide a repeated code; the sizes reveal it.
    EXPECT_EQ(lista.size(), c.esperados.size());  // DEF once
    // This has to be fatal, because a negative index passed to at() in the next line would be out
    // of range.
    ASSERT_GE(seleccion, 0);
    EXPECT_EQ(lista.at(seleccion), QStringLiteral("DEF"));
  }
  // A code with a quote stays a code.
  EXPECT_TRUE(filas(ConsultasDocumento::SQLVendedores(db_.Sintaxis(), QStringLiteral("O'1"), true, true, false))
                  .empty());
}

TEST_P(Consultas, LasListasYLasFormasYPuntosDePagoDeUnaCaja) {
  const auto& s = db_.Sintaxis();
  // The two flags ask for ordinary and virtual lists in that order. Setting both gives the same
  // result as setting neither, and just one of them narrows the result to that kind.
  EXPECT_EQ(filas(ConsultasDocumento::SQLListasDePrecios(s, false, false)), (Codigos{"DEF", "VIRT"}));
  EXPECT_EQ(filas(ConsultasDocumento::SQLListasDePrecios(s, true, true)), (Codigos{"DEF", "VIRT"}));
  EXPECT_EQ(filas(ConsultasDocumento::SQLListasDePrecios(s, true, false)), (Codigos{"DEF"}));
  EXPECT_EQ(filas(ConsultasDocumento::SQLListasDePrecios(s, false, true)), (Codigos{"VIRT"}));

  // A box with its own list offers that list.
  EXPECT_EQ(filas(ConsultasDocumento::SQLFormasDePagoCaja(db_, QStringLiteral("C1"), false)),
            (Codigos{"EFECTIVO", "TDX"}));
  // The last argument keeps only the forms that use a payment point, so EFECTIVO drops out of the
  // box's own list.
  EXPECT_EQ(filas(ConsultasDocumento::SQLFormasDePagoCaja(db_, QStringLiteral("C1"), true)), (Codigos{"TDX"}));
  // Without one, every form but the system ones and the change form.
  const Codigos todas = filas(ConsultasDocumento::SQLFormasDePagoCaja(db_, QStringLiteral("C2"), false));
  EXPECT_TRUE(todas.count(QStringLiteral("TDX")));
  EXPECT_TRUE(todas.count(QStringLiteral("EFECTIVO")));
  EXPECT_FALSE(todas.count(QStringLiteral("SISX")));
  EXPECT_FALSE(todas.count(QStringLiteral("VUE")));
  const Codigos conPunto = filas(ConsultasDocumento::SQLFormasDePagoCaja(db_, QStringLiteral("C2"), true));
  EXPECT_TRUE(conPunto.count(QStringLiteral("TDX")));
  EXPECT_FALSE(conPunto.count(QStringLiteral("EFECTIVO")));

  // Points paying into the company's accounts; a box's own list narrows them.
  const QString def = QStringLiteral("DEF"), tdx = QStringLiteral("TDX");
  // The last argument switches between points without a card, P1 and P4, and those with one, P2.
  // P3 appears in neither result because it has no destination account.
  EXPECT_EQ(filas(ConsultasDocumento::SQLPuntosDePagoCaja(db_, QStringLiteral("C2"), def, tdx, false)),
            (Codigos{"P1", "P4"}));
  EXPECT_EQ(filas(ConsultasDocumento::SQLPuntosDePagoCaja(db_, QStringLiteral("C2"), def, tdx, true)),
            (Codigos{"P2"}));
  // C1 lists only P4, so P1 disappears although it passes all the other conditions.
  EXPECT_EQ(filas(ConsultasDocumento::SQLPuntosDePagoCaja(db_, QStringLiteral("C1"), def, tdx, false)),
            (Codigos{"P4"}));
  // CB1, the account behind these points, belongs to company DEF, so another company is offered
  // none of them.
  EXPECT_TRUE(filas(ConsultasDocumento::SQLPuntosDePagoCaja(db_, QStringLiteral("C2"), QStringLiteral("OTRA"), tdx,
                                                            false))
                  .empty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(Consultas);

// With S1 alone, DEF is added behind it and its index 1 is selected. With an empty list the second
// argument decides: DEF is added either way, but false leaves the selection at -1 and true puts it
// at 0.
TEST(ConsultasDocumento, DEFSeAgregaAlFinalCuandoFaltaYSiempreQuedaElegido) {
  qint32 seleccion = -2;
  EXPECT_EQ(ConsultasDocumento::CompletarVendedores({QStringLiteral("S1")}, false, seleccion),
            (QStringList{QStringLiteral("S1"), QStringLiteral("DEF")}));
  EXPECT_EQ(seleccion, 1);
  EXPECT_EQ(ConsultasDocumento::CompletarVendedores({}, false, seleccion), QStringList{QStringLiteral("DEF")});
  EXPECT_EQ(seleccion, -1);
  ConsultasDocumento::CompletarVendedores({}, true, seleccion);
  EXPECT_EQ(seleccion, 0);
}

TEST(DocumentosMovimientoCuenta, TodosLosDocumentosEnElTextoYSoloTresEnlazados) {
  using D = DocumentosMovimientoCuenta::Documento;
  struct Caso {
    const char* nombre;
    std::vector<D> documentos;
    const char* texto;
    // Slots without a document hold -1, so a single document 7 gives {7, -1, -1}.
    std::array<qint32, 3> enlaces;
  };
  // In the case of four, document 11 still appears in the text as "PED 00002" but gets no link:
  // the slots go to 7, 9 and 4, the first three in the order given.
  const Caso casos[] = {
      {"ninguno", {}, "", {-1, -1, -1}},
      {"uno", {{7, "00012", "FAC"}}, "FAC 00012", {7, -1, -1}},
      {"cuatro",
       {{7, "00012", "FAC"}, {9, "A00003", "NC"}, {4, "00001", "NE"}, {11, "00002", "PED"}},
       "FAC 00012, NC A00003, NE 00001, PED 00002",
       {7, 9, 4}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto l = DocumentosMovimientoCuenta::Resumir(c.documentos);
    EXPECT_EQ(l.Texto, QString::fromLatin1(c.texto));
    EXPECT_EQ(l.Doc, c.enlaces);
  }
}
