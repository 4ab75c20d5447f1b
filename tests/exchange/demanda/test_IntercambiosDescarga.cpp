// The downloads a user or a batch mode asks for, against the stand-in of
// the service on each engine: the menu board with the stamp of the last
// board applied and its pages, the reservation the menu board takes, the
// inventory cut's starting item and its pages from code to code, an order
// or a sales document downloaded into goods lines (the lines handed to
// every page's answer, a connection that never came), and the code
// renames.
#include <QSqlQuery>

#include "PruebaDemanda.h"
#include "intercambio/IntercambiosVWEB.h"
#include "mercancia/clsRenglonESInventario.h"

namespace {

using Pag = ProcesadorPaginas;

// The inventory cut's two halves, reachable around a session of the test's
// own.
class IntercambiosAbiertos : public IntercambiosVWEB {
 public:
  using IntercambiosVWEB::CodigoInicialCorte;
  using IntercambiosVWEB::DescargarCorteInventario;
  using IntercambiosVWEB::IntercambiosVWEB;
};

// Adds nothing to the fixture. It gives these tests a suite name of their own, which the TEST_P
// bodies and the instantiation at the end of the file share.
class IntercambiosDescarga : public PruebaDemanda {};

TEST_P(IntercambiosDescarga, ElMenuBoardLlevaLaMarcaDelUltimoAplicadoYSusPaginas) {
  const struct {
    const char* caso;
    const char* mbact;  // nullptr: the variable does not exist
    std::vector<ResultadoRespuestaVWEB> paginas;
    // The stamp the handler of the first page leaves, when any.
    const char* escrita;
    // Its length is also the number of requests the case may make; "0" is what goes out when there
    // is no stamp.
    QStringList fechas;  // fechamb of each request
    // False as soon as one page fails, even if an earlier page was applied.
    bool resultado;
  } casos[] = {
      {"no board applied yet", nullptr, {Pag::Pagina()}, nullptr, {"0"}, true},
      {"the last board's stamp", "20240301103000", {Pag::Pagina()}, nullptr, {"20240301103000"}, true},
      {"two pages, the second with the first one's stamp", nullptr, {Pag::Pagina(true, true), Pag::Pagina()},
       "20240305090000", {"0", "20240305090000"}, true},
      {"the first page fails", "7", {Pag::Pagina(false)}, nullptr, {"7"}, false},
      {"a later page fails: no board", "7", {Pag::Pagina(true, true), Pag::Pagina(false)}, nullptr, {"7", "7"},
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The third case's handler leaves a row behind, and so does a case with a stamp of its own; a
    // case that expects "0" or inserts its own row has to start without one.
    sql(QStringLiteral("DELETE FROM Valores WHERE idVariable = 'MBACT'"));
    if (c.mbact)
      sql(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) VALUES ('MBACT', 0, ?, 0)"),
          {QString::fromLatin1(c.mbact)});
    procesador_.guion.assign(c.paginas.begin(), c.paginas.end());
    // Runs while the answer is being processed, before the client builds the next request, so a
    // stamp written here can only show from the second page on.
    procesador_.alProcesar = [&](int n) {
      if (n == 1 && c.escrita)
        sql(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) VALUES ('MBACT', 0, ?, 0)"),
            {QString::fromLatin1(c.escrita)});
    };
    // The processor numbers an answer by the size of this list, so without the clearing n would be
    // 1 only in the first case and the stamp of the third would never be written.
    procesador_.renglones.clear();
    const qsizetype antes = servicio_->Recibidas().size();
    eventos_.clear();
    cliente_->setTokenSesion(QStringLiteral("TOK-MB-1"));
    EXPECT_EQ(IntercambiosVWEB(*cliente_).ConsultarMenuBoard(), c.resultado);
    const auto r = recibidas(QStringLiteral("ActualizarMB"));
    // Has to stop the test: with fewer requests than expected the loop below would start at a
    // negative index.
    ASSERT_GE(r.size(), c.fechas.size());
    QStringList fechas;
    for (qsizetype i = r.size() - c.fechas.size(); i < r.size(); ++i) {
      fechas << valor(r[i], "fechamb");
      EXPECT_EQ(r[i].encabezado.value(QStringLiteral("sesion")), QStringLiteral("TOK-MB-1"));
      EXPECT_EQ(r[i].encabezado.value(QStringLiteral("lote")), QStringLiteral("-1"));
      EXPECT_TRUE(r[i].claveOK) << r[i].error.toStdString();
    }
    EXPECT_EQ(fechas, c.fechas);
    // Counts requests of whatever function, so a login or another extra post inside the case would
    // fail here.
    EXPECT_EQ(servicio_->Recibidas().size() - antes, c.fechas.size());
    ASSERT_GE(eventos_.size(), 3);
    EXPECT_EQ(eventos_[0], QStringLiteral("ADVERTENCIA: NO REALICE NINGUNA FACTURACION HASTA QUE SE TERMINE ESTE PROCESO"));
    EXPECT_EQ(eventos_[1], QStringLiteral("Consultando nuevos cambios en el Menu Board."));
    EXPECT_EQ(eventos_.last(), c.resultado ? QStringLiteral("Descarga de Menu Board realizada con éxito")
                                           : QStringLiteral("ERROR: No se pudo completar la descarga datos del Menu "
                                                            "Board, o bien, ya se tienen los datos más recientes del "
                                                            "mismo."));
    // A board has no goods lines: the processor is handed a null pointer once per page.
    EXPECT_EQ(procesador_.renglones, std::vector<clsRenglonESInventario*>(c.fechas.size(), nullptr));
  }
}

TEST_P(IntercambiosDescarga, LaActualizacionDelMenuBoardNoCorreMientrasOtraTransmisionTieneLaReserva) {
  // Another transmission of this computer holds the reservation.
  auto otra = nuevoCliente();
  // Taken by a second client on the same point, which stays alive to the end of the test and so
  // keeps the reservation.
  otra->ComprobarOtrasTransmisiones();
  // A token left from before, so that finding it empty afterwards shows the refused call cleared
  // it.
  cliente_->setTokenSesion(QStringLiteral("TOK-VIEJO"));
  // Starts as true so that the false checked below can only come from the call.
  bool actualizar = true;
  EXPECT_FALSE(cliente_->ActualizarMB(actualizar));
  EXPECT_FALSE(actualizar);
  EXPECT_TRUE(cliente_->TokenSesion().isEmpty());
  EXPECT_TRUE(servicio_->Recibidas().isEmpty()) << "no version check, no login, no board, no logout";
  // The reservation it never took is not let go: it is still the other's.
  EXPECT_FALSE(cliente_->ComprobarOtrasTransmisiones());
}

TEST_P(IntercambiosDescarga, ElCorteDeInventarioPreguntaPorElPrimerItemSoloCuandoHayItems) {
  IntercambiosAbiertos x(*cliente_);
  // No items (not even the system's own): no question, from the first one.
  sql(QStringLiteral("DELETE FROM Items"));
  // Qt compares a null and an empty string as equal, so this check and the empty codes below
  // accept either.
  EXPECT_EQ(x.CodigoInicialCorte(), QString());
  EXPECT_TRUE(mensajes_.preguntas().empty()) << mensajes_.ultima().texto.toStdString();

  item(QStringLiteral("A-1"));
  const struct {
    const char* caso;
    const char* respuesta;
    bool aceptada;
    const char* codigo;
  } casos[] = {
      {"a code typed", "  B-7 ", true, "B-7"},
      {"nothing typed", "", true, ""},
      {"cancelled", "B-7", false, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Drops the question of the case before, so that the count of one below belongs to this case.
    mensajes_.limpiar();
    mensajes_.responderTexto(QString::fromLatin1(c.respuesta), c.aceptada);
    // The typed code comes back without its surrounding blanks, "  B-7 " as "B-7", and a cancelled
    // question gives no code even though text came with it.
    EXPECT_EQ(x.CodigoInicialCorte(), QString::fromLatin1(c.codigo));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_TRUE(mensajes_.ultima().esTexto);
    EXPECT_EQ(mensajes_.ultima().texto,
              QStringLiteral("Favor introduzca el código de Item a partir del cual desea comenzar la descarga"));
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Item"));
  }
  // Unattended: from the first item.
  mensajes_.limpiar();
  EXPECT_EQ(x.CodigoInicialCorte(), QString());
}

// Each page names the code the next request starts from and how many items remain. In the first
// case the answer (A-10, 25) leads to a request for A-10 labelled "Restan 25", and the answer
// (A-20, 0) to one for A-20 with no remainder in its label. The run ends on a page with nothing
// more, on a failed page, or when a page names the code just asked for.
TEST_P(IntercambiosDescarga, ElCorteDeInventarioSigueDeCodigoEnCodigo) {
  const struct {
    const char* caso;
    const char* desde;
    std::vector<ResultadoRespuestaVWEB> paginas;
    QStringList codigos;  // the header's element code of each request
    QStringList etiquetas;
  } casos[] = {
      {"from the first item to the end",
       "",
       {Pag::Pagina(true, true, "A-10", 25), Pag::Pagina(true, true, "A-20", 0), Pag::Pagina(true, false, "", 0)},
       {"", "A-10", "A-20"},
       {"Procesar primer Item.", "Procesar Item A-10. Restan 25", "Procesar Item A-20."}},
      {"from a code typed", "B-7", {Pag::Pagina()}, {"B-7"}, {"Procesar Item B-7."}},
      {"a page not applied ends it", "", {Pag::Pagina(true, true, "A-10", 3), Pag::Pagina(false)},
       {"", "A-10"}, {"Procesar primer Item.", "Procesar Item A-10. Restan 3"}},
      {"sent back to the same code: no endless loop", "", {Pag::Pagina(true, true, "A-10"), Pag::Pagina(true, true, "A-10")},
       {"", "A-10"}, {"Procesar primer Item.", "Procesar Item A-10."}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    procesador_.guion.assign(c.paginas.begin(), c.paginas.end());
    const qsizetype antes = servicio_->Recibidas().size();
    eventos_.clear();
    // Calls the download half directly, without opening a session, which is why the requests
    // counted from here on are all expected to be of the cut.
    IntercambiosAbiertos(*cliente_).DescargarCorteInventario(QString::fromLatin1(c.desde));
    const auto& todas = servicio_->Recibidas();
    QStringList codigos;
    for (qsizetype i = antes; i < todas.size(); ++i) {
      EXPECT_EQ(todas[i].Funcion(), QStringLiteral("CargarCorteInventario"));
      codigos << todas[i].encabezado.value(QStringLiteral("codigoelementoactual"));
      EXPECT_EQ(todas[i].encabezado.value(QStringLiteral("lote")), QStringLiteral("-1"));
    }
    EXPECT_EQ(codigos, c.codigos);
    // Other events may come in between; only the progress labels are compared, in order.
    EXPECT_EQ(eventos_.filter(QStringLiteral("Procesar ")), c.etiquetas);
    // A page left over would mean the download stopped too early.
    EXPECT_TRUE(procesador_.guion.empty());
  }
}

TEST_P(IntercambiosDescarga, SinSesionElCorteDeInventarioNoPreguntaNiDescarga) {
  // With an item present the starting code would normally be asked for, so the absence of a
  // question shows that the session has to be opened first.
  item(QStringLiteral("A-1"));
  cliente_->setPuerto(ServicioNubeDePrueba::PuertoCerrado());
  cliente_->CargarCorteInventario(false);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(recibidas(QStringLiteral("CargarCorteInventario")).isEmpty());
}

// Both kinds of document follow the same paging: the request is repeated with the same content
// while the answers announce more, and the result is true only if no page failed.
TEST_P(IntercambiosDescarga, UnDocumentoSeDescargaEnLosRenglonesDeLaEntrada) {
  clsRenglonESInventario renglones;
  const struct {
    const char* caso;
    bool venta;
    std::vector<ResultadoRespuestaVWEB> paginas;
    int posts;
    bool resultado;
  } casos[] = {
      {"an order, one page", false, {Pag::Pagina()}, 1, true},
      {"a sales document, two pages", true, {Pag::Pagina(true, true), Pag::Pagina()}, 2, true},
      {"not found", true, {Pag::Pagina(false)}, 1, false},
      {"a later page fails: only part of the document", false, {Pag::Pagina(true, true), Pag::Pagina(false)}, 2,
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    procesador_.guion.assign(c.paginas.begin(), c.paginas.end());
    procesador_.renglones.clear();
    const qsizetype antes = servicio_->Recibidas().size();
    // Expected to become true in all the cases, including the one not found: it tells that the
    // service was reached, not that the document exists.
    bool hubo = false;
    const bool ok = c.venta ? cliente_->Consultar_EntradaVenta(1, 345, &renglones, hubo)
                            : cliente_->Consultar_EntradaPedido(QStringLiteral("PED-77"), &renglones, hubo);
    EXPECT_EQ(ok, c.resultado);
    EXPECT_TRUE(hubo);
    const auto& todas = servicio_->Recibidas();
    // Stops here on a wrong count, since the pointers compared at the end assume one answer per
    // post.
    ASSERT_EQ(todas.size() - antes, c.posts);
    for (qsizetype i = antes; i < todas.size(); ++i) {
      if (c.venta) {
        EXPECT_EQ(todas[i].Funcion(), QStringLiteral("ConsultarEntradasVentas"));
        EXPECT_EQ(hijos(todas[i]), QStringList({"tipo", "numero"}));
        EXPECT_EQ(valor(todas[i], "tipo"), QStringLiteral("1"));
        EXPECT_EQ(valor(todas[i], "numero"), QStringLiteral("345"));
      } else {
        EXPECT_EQ(todas[i].Funcion(), QStringLiteral("ConsultarEntradasInventario"));
        EXPECT_EQ(hijos(todas[i]), QStringList({"pedido"}));
        EXPECT_EQ(valor(todas[i], "pedido"), QStringLiteral("PED-77"));
      }
    }
    // Every page's answer fills the same lines.
    EXPECT_EQ(procesador_.renglones, std::vector<clsRenglonESInventario*>(c.posts, &renglones));
  }
}

TEST_P(IntercambiosDescarga, SinConexionEnUnaCorridaOcultaNoHuboInternetNiDocumento) {
  clsRenglonESInventario renglones;
  cliente_->MostrarVentanas = false;
  // A server that names no address that can be reached.
  cliente_->setServidor(QString());
  bool hubo = true;
  EXPECT_FALSE(cliente_->Consultar_EntradaVenta(0, 12, &renglones, hubo));
  EXPECT_FALSE(hubo);
  // Set again because the first call has just turned it false; otherwise the second check would
  // pass without the call doing anything.
  hubo = true;
  EXPECT_FALSE(cliente_->Consultar_EntradaPedido(QStringLiteral("P-1"), &renglones, hubo));
  EXPECT_FALSE(hubo);
  EXPECT_TRUE(servicio_->Recibidas().isEmpty());
  EXPECT_TRUE(procesador_.renglones.empty());
}

TEST_P(IntercambiosDescarga, LosCodigosRenombradosSonUnaSolaPagina) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    // The page announces more, yet one request is expected: this exchange does not follow hayMas,
    // and its result is just whether that page was applied.
    procesador_.guion = {Pag::Pagina(ok, true)};
    eventos_.clear();
    // The second round starts with the first one's request already in the list, so the count is
    // compared with its value before the call.
    const qsizetype antes = recibidas(QStringLiteral("RenombrarCodigos")).size();
    EXPECT_EQ(cliente_->Consultar_RenombrarCodigos(), ok);
    EXPECT_EQ(recibidas(QStringLiteral("RenombrarCodigos")).size(), antes + 1);
    ASSERT_FALSE(eventos_.isEmpty());
    EXPECT_EQ(eventos_[0], QStringLiteral("Renombrar códigos pendientes"));
  }
}

// Parameterized tests run only for a suite that has been instantiated; without this line none of
// the bodies above would be executed.
VELMORA_EN_CADA_MOTOR(IntercambiosDescarga);

}  // namespace
