// The report menu commands: every tag with its caption, its right and what
// it runs; a refused right runs, asks and reads nothing; the "another like
// it?" question after the repeatable reports, left out after a report that
// told it cannot be made as the data stand; the price-list and
// minimum-stock questions, whose statements run on each engine.
#include <gtest/gtest.h>

#include <set>

#include "CadenasReportes.h"
#include "RegistroServicios.h"
#include "engine/VentanasReportes.h"
#include "FixtureLanzador.h"
#include "computed/ConstructorResumenKardex.h"
#include "designs/CatalogoDisenos.h"
#include "querybuilder/ConstructorDatosReporte1.h"
#include "engine/CatalogoLanzador.h"

namespace {

using R = ComandosMenuReportes::Resultado;

// What a menu tag is expected to do. Repite and Minimos run a report and then offer another like
// it, and Minimos may first offer to recalculate the minimums. UnaVez runs once with no question
// after. ListaReal and ListaCualquiera ask for a price list before a single run. Opciones and
// Etiquetas open a window and run no report.
enum class Hace { Repite, UnaVez, Minimos, ListaReal, ListaCualquiera, Opciones, Etiquetas };

// One expected menu entry. The two window entries carry -1 as their report, which is not compared
// because they open a window instead of running. A null titulo means that the run has to carry the
// caption as its title.
struct CasoTag {
  qint32 tag;
  const char* caption;
  Hace hace;
  qint16 reporte;
  const char* titulo;  // nullptr: the caption
};

// The expected menu, written out by hand rather than read from the commands. The last test
// compares its tags with those of ComandosMenuReportes::Tabla(), so a command added there or
// removed needs the same change here. The texts are read back with fromUtf8 and compared whole,
// accents included.
const CasoTag kTags[] = {
    {20041, "Listado General", Hace::Minimos, 2, nullptr},
    {20049, "Resumen de ventas", Hace::Repite, 5, nullptr},
    {20055, "Configurar Reportes", Hace::Opciones, -1, nullptr},
    {20080, "Relación de Ventas por movimiento", Hace::Repite, 22, nullptr},
    {20082, "Artículos más vendidos", Hace::Repite, 23, nullptr},
    {20084, "Artículos menos vendidos", Hace::Repite, 24, nullptr},
    {20086, "Artículos NO vendidos", Hace::Repite, 26, nullptr},
    {20088, "Movimiento Inventario por Item", Hace::Repite, 25, nullptr},
    {20092, "Listado Costos", Hace::Repite, 35, nullptr},
    {20094, "Listado Precios", Hace::ListaReal, 36, nullptr},
    {20096, "Documentos de Venta", Hace::Repite, 45, nullptr},
    {25015, "Renglones de Ventas", Hace::Repite, 11, nullptr},
    {25023, "Relación de Ventas por día", Hace::Repite, 33, nullptr},
    {25025, "Configurar Impresión de Etiquetas", Hace::Etiquetas, -1, nullptr},
    {25028, "Libro de Compras IVA", Hace::Repite, 37, nullptr},
    {25032, "Libro de Ventas IVA", Hace::Repite, 38, nullptr},
    {25034, "Relación de Entradas a Inventario", Hace::UnaVez, 39, nullptr},
    {25036, "Relación de Salidas de Inventario", Hace::UnaVez, 40, nullptr},
    {25038, "Relación de Ajustes de Inventario", Hace::Repite, 41, nullptr},
    {25042, "Relación Diaria de Ventas", Hace::Repite, 43, nullptr},
    {25044, "Artículos Vendidos: Cantidades", Hace::Repite, 44, nullptr},
    {25046, "Artículos Vendidos: Cantidades y Montos", Hace::Repite, 47, nullptr},
    {25048, "Ventas por Marca o Departamento", Hace::Repite, 9, nullptr},
    {25050, "Lista General de Precios", Hace::ListaCualquiera, 52, nullptr},
    {25052, "Diferencias de Costos por Seriales", Hace::Repite, 53, nullptr},
    {25054, "Listado con Seriales", Hace::Repite, 56, nullptr},
    {25056, "Renglones de Ventas con Seriales", Hace::Repite, 59, nullptr},
    {25058, "Resumen Ventas Impresora Fiscal", Hace::Repite, 62, nullptr},
    {25060, "Resumen Movimiento Inventario", Hace::Repite, 63, nullptr},
    {25062, "Rotación Inventario (Art. 177 Reg. I.S.L.R.)", Hace::Repite, 66, nullptr},
    {25064, "Registro de Eventos", Hace::Repite, 67, nullptr},
    {26016, "Pagos Recibidos", Hace::Repite, 58, nullptr},
    {26020, "Listado a la Fecha", Hace::Repite, 65, nullptr},
    {26022, "Relación de Gastos y Egresos", Hace::Repite, 68, nullptr},
    {26024, "Relación Impuestos Municipales", Hace::Repite, 73, nullptr},
    {26026, "Relación Actividad de Personal", Hace::Repite, 84, nullptr},
    {26028, "Ventas por Vendedor", Hace::Repite, 86, nullptr},
    {26032, "Seriales Ingresados", Hace::Repite, 87, nullptr},
    {26034, "Seriales Vendidos", Hace::Repite, 88, nullptr},
    {26036, "Seriales Devueltos", Hace::Repite, 89, nullptr},
    {26038, "Seriales Procesados por Salida", Hace::Repite, 90, nullptr},
    {26042, "Servicios Facturados", Hace::Repite, 91, nullptr},
    {26044, "Histórico de Ventas Cliente", Hace::Repite, 92, nullptr},
    {26046, "Histórico Ingresos y Ventas del Item", Hace::Repite, 93, nullptr},
    {26048, "Listado General de Clientes", Hace::Repite, 94, nullptr},
    {26050, "Listado General de Servicios", Hace::Repite, 96, nullptr},
    {26052, "Comparativa de Precios", Hace::Repite, 97, nullptr},
    {26054, "Pagos Emitidos", Hace::Repite, 98, nullptr},
    {26056, "Listado por Proveedores", Hace::Repite, 100, nullptr},
    {26058, "Facturación por Artículo y Cliente", Hace::Repite, 102, nullptr},
    {26060, "Kardex Inventario Mensual por Artículo", Hace::Repite, 103, nullptr},
    {26062, "Artículos Vendidos: Formas de Pago", Hace::Repite, 104, nullptr},
    {26064, "Relación de Insumos en Servicios", Hace::Repite, 106, nullptr},
    {26066, "Artículos Trasladados", Hace::Repite, 110, nullptr},
    {26068, "Historial Servicio Cliente", Hace::Repite, 116, nullptr},
    {26070, "Lista de Precios por Tag", Hace::Repite, 117, "Lista general de Precios"},
    {26072, "Listado Códigos de Barras", Hace::Repite, 118, "Listado de Códigos de Barras"},
    {26074, "Listado de Operaciones de Venta", Hace::Repite, 122, "Listado de Operaciones de Ventas"},
    {26178, "Resumen Declaración del IVA Periodo", Hace::Repite, 123, "Borrador Declaración IVA"},
    {26180, "Resumen Jornadas de Caja", Hace::Repite, 124, "Resumen Jornadas de Caja"},
    {26182, "Artículos compuestos vendidos", Hace::Repite, 126, "Articulos Compuestos Vendidos"},
    {26184, "Listado por Tallas", Hace::Repite, 127, "Listado Artículos"},
    {26186, "Listado con existencia comprometida", Hace::Repite, 128, "Listado con Existencia Comprometida"},
    {26187, "Libro fiscal de licores", Hace::Repite, 131, "Libro de Licores"},
};

// Compared as a whole string, so a change of wording or punctuation in the program's question has
// to be made here too.
const QString kOtroSemejante = QStringLiteral("¿Desea generar otro reporte semejante?");

// Runs once per engine through the macro at the end of the file. It adds the recording commands
// and the count of questions to the shared fixture.
class Comandos : public PruebaLanzador {
 protected:
  // Gives commands on the fixture's service with the recorders already set. The recorders capture
  // the fixture, not the local object, so they stay valid when it is returned by value. A test may
  // replace CorrerReporte or CorridaRepetible afterwards, before it calls Ejecutar.
  ComandosMenuReportes comandos() {
    ComandosMenuReportes c(*reportes_);
    grabarCorridas(c);
    return c;
  }
  // Adds the comparison as 0 or 1, so the result is how often exactly this text was asked. The
  // loops clear the script in each round, which keeps the count to one command.
  int preguntas(const QString& texto) const {
    int n = 0;
    for (const auto& p : guion_.preguntas()) n += p.texto == texto;
    return n;
  }
};

// Each tag: its caption is the library's text of that id, its right is
// asked under "REPORTES" by the same number, and it does what the menu says.
TEST_P(Comandos, CadaTagEsCaptionDerechoYComando) {
  // All tags share one fixture and database, so the records are emptied in each round. Without
  // that the check for a single run would fail from the second report on.
  for (const CasoTag& caso : kTags) {
    SCOPED_TRACE(caso.tag);
    corridas_.clear();
    ventanas_.clear();
    guion_.limpiar();
    app_->pedidos.clear();
    app_->Conceder(caso.tag);
    EXPECT_EQ(CadenasReportes::texto(caso.tag), QString::fromUtf8(caso.caption));

    ComandosMenuReportes c = comandos();
    // The count of times a right was asked is cumulative, so the check below compares it with this
    // earlier value and requires exactly one more.
    const int antes = app_->VecesPreguntado(caso.tag);
    // Queued for every tag, though just the two list commands take it. The assignment replaces the
    // whole queue, so an answer that one tag left unused cannot reach the next.
    app_->elementos = {QStringLiteral("L1")};
    // Cancel ends the repetition after the first run. OK here would make a repeatable report run
    // again, and the check for one run would fail.
    guion_.responder(vb::Cancel);
    EXPECT_EQ(c.Ejecutar(QString::number(caso.tag)), R::Hecho);
    EXPECT_EQ(app_->VecesPreguntado(caso.tag), antes + 1);
    EXPECT_EQ(app_->ModuloPreguntado(caso.tag), QStringLiteral("REPORTES"));

    const QString titulo = QString::fromUtf8(caso.titulo ? caso.titulo : caso.caption);
    // The continue statements inside this switch go on to the next tag of the loop, so a window
    // command skips the checks on runs, which would find none.
    switch (caso.hace) {
      case Hace::Opciones:
        EXPECT_TRUE(corridas_.empty());
        EXPECT_EQ(ventanas_, QStringList{QStringLiteral("opciones")});
        continue;
      case Hace::Etiquetas:
        EXPECT_TRUE(corridas_.empty());
        EXPECT_EQ(ventanas_, QStringList{QStringLiteral("etiquetas")});
        continue;
      default:
        break;
    }
    // An ASSERT rather than an EXPECT, because the lines below index the first run and must not be
    // reached when there is none.
    ASSERT_EQ(corridas_.size(), 1u);
    EXPECT_EQ(corridas_[0].numero, caso.reporte);
    EXPECT_EQ(corridas_[0].titulo, titulo);
    EXPECT_TRUE(corridas_[0].previsualizar);
    EXPECT_FALSE(corridas_[0].alcance) << "only the launcher limits a run to a company";
    // Minimos counts as repeatable: its own question comes before the run and does not replace the
    // one after it.
    const bool repite = caso.hace == Hace::Repite || caso.hace == Hace::Minimos;
    EXPECT_EQ(preguntas(kOtroSemejante), repite ? 1 : 0);
    const bool lista = caso.hace == Hace::ListaReal || caso.hace == Hace::ListaCualquiera;
    EXPECT_EQ(app_->pedidos.size(), lista ? 1u : 0u);
    // The recorder writes each code as name=value, so the queued answer L1 has to arrive as
    // idListaPrecios=L1. The other reports must be given no code at all.
    EXPECT_EQ(corridas_[0].parametros, lista ? QStringList{QStringLiteral("idListaPrecios=L1")} : QStringList{});
  }
}

// Without the right each command has to answer Denegado, which is a different result from the
// Cancelado of a user who gives up a choice. Nothing is cleared between tags, so the checks after
// the loop cover all of them together.
TEST_P(Comandos, SinElDerechoNadaSeCorreNiSePregunta) {
  for (const CasoTag& caso : kTags) {
    SCOPED_TRACE(caso.tag);
    app_->Conceder(caso.tag, false);
    ComandosMenuReportes c = comandos();
    EXPECT_EQ(c.Ejecutar(QString::number(caso.tag)), R::Denegado);
  }
  EXPECT_TRUE(corridas_.empty());
  EXPECT_TRUE(ventanas_.empty());
  EXPECT_TRUE(guion_.preguntas().empty());
  EXPECT_TRUE(app_->pedidos.empty());
  // Covers the recalculation of minimums, which runs as a database function and would leave no
  // trace in the recorded runs.
  EXPECT_TRUE(app_->FuncionesLlamadas().isEmpty());
}

// Texts that name no command give SinComando. The case 20055x starts with the number of a real
// command, so the whole text has to be a number and not just its beginning.
TEST_P(Comandos, UnTagQueNoEsComandoNoHaceNada) {
  const int antes = app_->PermisosPreguntados();  // the service's own at its creation
  for (const char* tag : {"99999", "", "abc", "20055x", "36657"}) {
    SCOPED_TRACE(tag);
    ComandosMenuReportes c = comandos();
    EXPECT_EQ(c.Ejecutar(QString::fromLatin1(tag)), R::SinComando);
  }
  // The tag is looked up before its right: an unknown one must not cause even a question about
  // permissions.
  EXPECT_EQ(app_->PermisosPreguntados(), antes);
  EXPECT_TRUE(corridas_.empty());
}

// Two OKs and a Cancel give three runs: run, OK, run, OK, run, Cancel. The question follows each
// run, so there are as many questions as runs, and the result is Hecho although each of these runs
// reports failure.
TEST_P(Comandos, OtroSemejanteRepiteConLoMismoHastaCancelar) {
  app_->Conceder(25046);
  guion_.responder(vb::OK).responder(vb::OK).responder(vb::Cancel);
  ComandosMenuReportes c = comandos();
  // Replaces the recorder that comandos() set, because that one returns true by default and this
  // test needs runs that fail.
  c.CorrerReporte = [this](qint16 n, const PeticionReporte& p, std::shared_ptr<const AlcanceCompania>) {
    corridas_.push_back({n, p.TituloR, p.Previsualizar, {}, nullptr});
    return false;  // a failed run is asked about too
  };
  EXPECT_EQ(c.Ejecutar(QStringLiteral("25046")), R::Hecho);
  ASSERT_EQ(corridas_.size(), 3u);
  for (const auto& g : corridas_) {
    EXPECT_EQ(g.numero, 47);
    EXPECT_EQ(g.titulo, QStringLiteral("Artículos Vendidos: Cantidades y Montos"));
  }
  ASSERT_EQ(guion_.preguntas().size(), 3u);
  for (const auto& p : guion_.preguntas()) {
    EXPECT_EQ(p.texto, kOtroSemejante);
    EXPECT_EQ(p.estilo, vb::OKCancel | vb::Question);
    EXPECT_EQ(p.titulo, reportes_->NombreProducto());
  }
  // Zero means that no question came without a scripted answer, so the Cancel really ended the
  // loop and no fourth question was asked.
  EXPECT_EQ(guion_.sinGuion(), 0);
}

// A run that failed asks for another like it; one that told the user the
// report cannot be made as the data stand does not.
TEST_P(Comandos, SoloUnaCorridaQuePuedeRepetirseOfreceOtraSemejante) {
  // The first row shows that a run that was made gets the question even when CorridaRepetible says
  // no. That answer matters just for a failed run, so the question is left out when both values
  // are false.
  const struct {
    const char* caso;
    bool hecha;
    bool repetible;
    int preguntas;
  } casos[] = {{"made", true, false, 1}, {"failed", false, true, 1}, {"cannot be made", false, false, 0}};
  app_->Conceder(25060);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    corridas_.clear();
    guion_.limpiar();
    guion_.responder(vb::Cancel);
    ComandosMenuReportes m = comandos();
    // Captures by reference, which holds because the commands object lives no longer than this
    // round, and so no longer than the row it reads.
    m.CorrerReporte = [&](qint16 n, const PeticionReporte& p, std::shared_ptr<const AlcanceCompania>) {
      corridas_.push_back({n, p.TituloR, p.Previsualizar, {}, nullptr});
      return c.hecha;
    };
    m.CorridaRepetible = [&] { return c.repetible; };
    EXPECT_EQ(m.Ejecutar(QStringLiteral("25060")), R::Hecho);
    EXPECT_EQ(corridas_.size(), 1u);
    EXPECT_EQ(preguntas(kOtroSemejante), c.preguntas);
  }
}

// The installed service's "Resumen Movimiento Inventario" on a shop whose
// inventory has no snapshot to start from: the user is told what it needs,
// once, and is not asked for another like it.
TEST_P(Comandos, ElResumenDeMovimientosSinPuntoDePartidaLoDiceUnaVezYNoOfreceOtro) {
  // The report builders and designs as the program installs them.
  ConstructorDatosReporte1::Instalar();
  QString error;
  ASSERT_GT(CatalogoDisenos::Registrar(QString(), error), 0) << error.toStdString();
  app_->Conceder(25060);
  // Built directly and not through comandos(), whose recorder would replace the run. Here the
  // service itself has to try the report and find that it cannot be made.
  ComandosMenuReportes c(*reportes_);
  EXPECT_EQ(c.Ejecutar(QStringLiteral("25060")), R::Hecho);
  EXPECT_FALSE(reportes_->UltimaCorridaRepetible());
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, ConstructorResumenKardex::TextoSinPuntoDePartida());
  EXPECT_EQ(preguntas(kOtroSemejante), 0);
  // The explanation counts as one message without a scripted answer, since none was queued. A
  // question after it would have raised this to two.
  EXPECT_EQ(guion_.sinGuion(), 1);
}

// The price lists offered: only the real ones for 20094 (a choice is
// required), the whole table for 25050; a cancelled choice runs nothing.
TEST_P(Comandos, LaListaDePreciosSePideAntesDeCorrer) {
  // One list of each kind, told apart by the Virtual column, so that the two commands have to
  // offer different rows.
  sql("INSERT INTO ListaDePrecios (idLista, Descripcion, Virtual) VALUES ('REAL', 'Real', 0)");
  sql("INSERT INTO ListaDePrecios (idLista, Descripcion, Virtual) VALUES ('VIRT', 'Virtual', 1)");
  app_->ConcederTodos({20094, 25050});

  struct Caso {
    const char* tag;
    bool obligar;
    QStringList ofrecidas;
  } casos[] = {{"20094", true, {QStringLiteral("REAL")}},
               {"25050", false, {QStringLiteral("REAL"), QStringLiteral("VIRT")}}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tag);
    app_->pedidos.clear();
    corridas_.clear();
    // An empty optional stands for the user cancelling: the fixture takes it from the queue and
    // returns false without touching the code.
    app_->elementos = {std::nullopt};
    ComandosMenuReportes c = comandos();
    EXPECT_EQ(c.Ejecutar(QString::fromLatin1(caso.tag)), R::Cancelado);
    EXPECT_TRUE(corridas_.empty());
    ASSERT_EQ(app_->pedidos.size(), 1u);
    const auto& p = app_->pedidos[0];
    EXPECT_EQ(p.campoClave, QStringLiteral("idLista"));
    EXPECT_EQ(p.titulo, QStringLiteral("Lista de Precios"));
    EXPECT_EQ(p.obligar, caso.obligar);
    // The command may hand over a full SELECT or just a table name. Both are turned into a
    // statement that this engine can run, so a syntax error in the command's own SQL fails here.
    // The ORDER BY is added after it, so that SELECT cannot end in one of its own.
    const QString consulta = p.llenado.startsWith(QStringLiteral("SELECT"))
                                 ? p.llenado
                                 : QStringLiteral("SELECT idLista FROM ") + p.llenado;
    QStringList ofrecidas = filas(consulta + QStringLiteral(" ORDER BY idLista"));
    // Drops rows whose code is blank. Qt compares a null and an empty string as equal, so both
    // kinds go.
    ofrecidas.removeAll(QString());
    // The scripts may seed lists of their own: only the two of the test count.
    ofrecidas.erase(std::remove_if(ofrecidas.begin(), ofrecidas.end(),
                                   [](const QString& l) { return l != u"REAL" && l != u"VIRT"; }),
                    ofrecidas.end());
    EXPECT_EQ(ofrecidas, caso.ofrecidas);
    EXPECT_TRUE(guion_.preguntas().empty()) << "a list report runs once";
  }
}

// The list chosen reaches the report as the value its declaration takes;
// the general list (25050) may be left unchosen and then lists every price
// list, while the listing by list (20094) needs one.
TEST_P(Comandos, LaListaElegidaLlegaAlReporteQueLaDeclara) {
  sql("INSERT INTO ListaDePrecios (idLista, Descripcion, Virtual) VALUES ('REAL', 'Real', 0)");
  app_->ConcederTodos({20094, 25050});
  // An empty QString is a choice accepted without a list, which differs from the empty optional of
  // a cancelled one. With it 25050 runs with no parameter at all, not with an empty one, while
  // 20094 ends as Cancelado. The 0 in that last row is not compared, since nothing runs.
  struct Caso {
    const char* tag;
    std::optional<QString> eleccion;
    R resultado;
    int numero;
    QStringList parametros;
  } casos[] = {
      {"20094", QStringLiteral("REAL"), R::Hecho, 36, {QStringLiteral("idListaPrecios=REAL")}},
      {"25050", QStringLiteral("REAL"), R::Hecho, 52, {QStringLiteral("idListaPrecios=REAL")}},
      {"25050", QString(), R::Hecho, 52, {}},
      {"20094", QString(), R::Cancelado, 0, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.tag) + " " + caso.eleccion.value_or(QStringLiteral("-")).toStdString());
    corridas_.clear();
    app_->elementos = {caso.eleccion};
    ComandosMenuReportes c = comandos();
    EXPECT_EQ(c.Ejecutar(QString::fromLatin1(caso.tag)), caso.resultado);
    if (caso.resultado != R::Hecho) {
      EXPECT_TRUE(corridas_.empty());
      continue;
    }
    ASSERT_EQ(corridas_.size(), 1u);
    EXPECT_EQ(corridas_[0].numero, caso.numero);
    EXPECT_EQ(corridas_[0].parametros, caso.parametros);
    // An empty refusal means that the report's own declaration accepts the values. This ties the
    // parameter name used by the command to the name the report declares, and a rename on one side
    // shows up here.
    EXPECT_EQ(corridas_[0].rechazo, QString());
  }
}

// The minimums question depends on the data: it comes up when a department has CalcularMinimos
// set. It precedes the run, and only a Yes calls the database function.
TEST_P(Comandos, ElListadoGeneralOfreceRecalcularLosMinimos) {
  app_->Conceder(20041);
  // No department calculates minimums: nothing is offered.
  sql("UPDATE Departamentos SET CalcularMinimos = 0");
  // A single answer is queued, for the question after the run. If the minimums were offered here,
  // there would be two questions and the count below would fail.
  guion_.responder(vb::Cancel);
  ComandosMenuReportes c = comandos();
  c.Ejecutar(QStringLiteral("20041"));
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.preguntas()[0].texto, kOtroSemejante);

  // One department with the flag is enough for the offer to appear, while the others stay at 0.
  sql("INSERT INTO Departamentos (idDepartamento, Descripcion, CalcularMinimos) VALUES ('DMIN', 'Con minimos', 1)");
  struct Caso {
    int respuesta;
    QStringList funciones;
  } casos[] = {{vb::No, {}}, {vb::Yes, {QStringLiteral("recalcularminimos")}}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.respuesta);
    guion_.limpiar();
    corridas_.clear();
    // The list of called functions grows through the whole test, so its length is noted first and
    // just the calls added in this round are compared: none after No, one after Yes.
    const QStringList antes = app_->FuncionesLlamadas();
    // Answers are used in the order asked: the first goes to the minimums question and Cancel to
    // the one after the run.
    guion_.responder(caso.respuesta).responder(vb::Cancel);
    ComandosMenuReportes d = comandos();
    d.Ejecutar(QStringLiteral("20041"));
    ASSERT_EQ(guion_.preguntas().size(), 2u);
    EXPECT_EQ(guion_.preguntas()[0].texto, QStringLiteral("¿Desea recalcular los mínimos ahora?"));
    // The second button of a Yes/No box is No, so accepting the default does not start a
    // recalculation.
    EXPECT_EQ(guion_.preguntas()[0].estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
    EXPECT_EQ(guion_.preguntas()[1].texto, kOtroSemejante);
    EXPECT_EQ(app_->FuncionesLlamadas().mid(antes.size()), caso.funciones);
    ASSERT_EQ(corridas_.size(), 1u) << "the report runs whatever the answer";
    EXPECT_EQ(corridas_[0].numero, 2);
  }
}

// The service's own ComandoMenu is these commands: the options window of
// 20055 opens through the service's windows, and only with the tag's right.
class VentanasGrabadas : public VentanasReportes {
 public:
  // Records the call as text in place of opening a window. A tab of -1 and an empty report give
  // "opciones -1 " with a trailing space, which the expected value below keeps.
  void VentanaOpciones(clsZelReportes&, qint32 pestana, const QString& reporte) override {
    abiertas << QStringLiteral("opciones %1 %2").arg(pestana).arg(reporte);
  }
  QStringList abiertas;
};

// Goes through clsZelReportes::ComandoMenu instead of a commands object, with no recorder in
// between, so the window call comes from the service's own wiring.
TEST_P(Comandos, ElComandoMenuDelServicioEsElMismo) {
  auto ventanas = std::make_shared<VentanasGrabadas>();
  RegistroServicios::Instalar<VentanasReportes>(ventanas);
  struct Caso {
    bool derecho;
    QStringList abiertas;
  } casos[] = {{false, {}}, {true, {QStringLiteral("opciones -1 ")}}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.derecho);
    ventanas->abiertas.clear();
    app_->Conceder(20055, caso.derecho);
    // A new service in each round, created after the right is set, so nothing kept from the round
    // without the right can affect the one with it.
    clsZelReportes r(std::make_shared<ConectorReportesDePrueba>(app_.get()));
    r.ComandoMenu(QStringLiteral("20055"));
    EXPECT_EQ(ventanas->abiertas, caso.abiertas);
  }
  // The registry is shared beyond this test, so the recording windows are taken out again. They
  // are named by pointer so that just this instance is withdrawn.
  RegistroServicios::RetirarSiEs<VentanasReportes>(ventanas.get());
}

// The launcher's catalogue holds commands only, and every command but the
// two windows of Configurar and two reports of the menus only.
TEST(ComandosYCatalogo, ElCatalogoListaLosComandosMenosCuatro) {
  CatalogoLanzador catalogo;
  catalogo.Llenar(QHash<qint32, QString>{});
  std::set<qint32> enCatalogo, comandos;
  for (const auto& e : catalogo.Entradas()) {
    EXPECT_TRUE(ComandosMenuReportes::Buscar(e.Tag)) << e.Tag;
    enCatalogo.insert(e.Tag);
  }
  for (const auto& c : ComandosMenuReportes::Tabla()) comandos.insert(c.Tag);
  std::set<qint32> fuera;
  // set_difference needs both ranges sorted in the same order, which std::set guarantees.
  std::set_difference(comandos.begin(), comandos.end(), enCatalogo.begin(), enCatalogo.end(),
                      std::inserter(fuera, fuera.end()));
  // The two configuration windows, 20055 and 25025, and the reports 25054 and 26060. A new command
  // that is not put in the catalogue either has to be added to this set on purpose.
  EXPECT_EQ(fuera, (std::set<qint32>{20055, 25025, 25054, 26060}));
  std::set<qint32> esperados;
  for (const CasoTag& c : kTags) esperados.insert(c.tag);
  // Equality works in both directions: it fails for a command without a row in kTags and for a row
  // without a command.
  EXPECT_EQ(comandos, esperados);
}

// Creates the Comandos tests for the engines. The TEST_P bodies above are just patterns and would
// not run without it.
VELMORA_EN_CADA_MOTOR(Comandos);

}  // namespace
