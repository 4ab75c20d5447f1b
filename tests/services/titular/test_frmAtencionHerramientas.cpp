// The reception's desk tools on card 81: the titular change with its
// question, picker and refusals, and every key and button reaching its
// tool (customer card, reports, invoice copy of this company only, history
// change, insurer authorisations).
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "PruebaTitular.h"
#include "clinica/HerramientasRecepcion.h"
#include "clinica/ui/frmAtencion.h"

namespace {

// Replaces the pickers, reports and dialogs with scripted answers and writes each call as a short
// text in pedidos. Comparing that list checks which tools the window used, in what order and with
// which values. An empty answer in a picker stands for a cancelled choice.
class HerramientasGuionadas : public HerramientasRecepcion {
 public:
  HerramientasGuionadas() : HerramientasRecepcion(nullptr, nullptr) {}
  QStringList pedidos;
  QString titular = QStringLiteral("CLI3");
  QString cliente = QStringLiteral("CLI1");
  // Empty at first, so an invoice copy stops after the picker and nothing is printed until a test
  // sets a code.
  QString factura;
  QString sqlFactura;
  bool historias = true;

  bool ElegirTitular(QString& c, QObject*) override {
    pedidos << QStringLiteral("titular");
    c = titular;
    return !c.isEmpty();
  }
  bool BuscarCliente(QString& c, QObject*) override {
    pedidos << QStringLiteral("buscar");
    c = cliente;
    return !c.isEmpty();
  }
  void AbrirFichaCliente(const QString& c, QObject*) override { pedidos << QStringLiteral("ficha ") + c; }
  bool ElegirFactura(clsDB&, const QString& sql, QString& codigo, QObject*) override {
    pedidos << QStringLiteral("factura");
    // Kept so that a test can run the window's own statement and see which invoices it would
    // offer.
    sqlFactura = sql;
    codigo = factura;
    return !codigo.isEmpty();
  }
  bool ImprimirFactura(qint32 venta) override {
    pedidos << QStringLiteral("imprimir %1").arg(venta);
    return true;
  }
  bool Reporte(const IServicioReportes::Solicitud& s) override {
    // Report 116 with preview and no parameters becomes "reporte 116 Historial Servicios Clientes
    // vista". Parameters would add " valores", so an exact match also proves that none were sent.
    pedidos << QStringLiteral("reporte %1 %2%3%4")
                   .arg(s.Numero)
                   .arg(s.Titulo, s.VistaPrevia ? QStringLiteral(" vista") : QString(),
                        s.Parametros.Vacio() ? QString() : QStringLiteral(" valores"));
    return true;
  }
  void MostrarClavesPaciente(const QString& c, const QString& p, QObject*) override {
    pedidos << QStringLiteral("claves %1/%2").arg(c, p);
  }
  bool SolicitarHistoria(QString& c, QString& p, QObject*) override {
    pedidos << QStringLiteral("historia %1/%2").arg(c, p);
    return true;
  }
  // Lets a test switch clinical histories off while the window is open.
  bool CapHistoria() override { return historias; }
  QString ActorServicioSinDosPuntos() override { return QStringLiteral("Paciente"); }
};

// Notes the options and the default offered, then leaves the answer to the scripted base, so
// setting opcion still decides what is chosen.
class EntornoConOpciones : public EntornoGuionado {
 public:
  // Starts at -1, outside the options, so a prompt that was never shown cannot pass for one with a
  // real default.
  qint32 predeterminada = -1;
  QStringList opciones;
  qint32 PromptOpciones(const QString& titulo, const QStringList& o, qint32 p) override {
    predeterminada = p;
    opciones = o;
    return EntornoGuionado::PromptOpciones(titulo, o, p);
  }
};

// Joins the titular data with a real reception window whose surroundings and tools are scripted.
class FichaHerramientas : public PruebaTitular {
 protected:
  std::unique_ptr<frmAtencion> abrir() {
    auto f = std::make_unique<frmAtencion>(&db_, entorno_atencion_);
    // Given before the window is shown, so no key or button can reach the real tools.
    f->Herramientas(herramientas_);
    f->show();
    f->activateWindow();
    // Simulated keys depend on focus, so the tests go on only once the window is active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return f;
  }
  static void seleccionar(QTreeWidget* l, int fila) {
    // Clears first, then sets both the current item and the selection, which Qt keeps as separate
    // states; exactly one row ends up chosen.
    l->clearSelection();
    l->setCurrentItem(l->topLevelItem(fila));
    l->topLevelItem(fila)->setSelected(true);
  }
  // The texts come in the order shown: in a titular change, index 0 is the question and index 1
  // the outcome.
  QStringList mensajes() {
    QStringList r;
    for (const auto& p : mensajes_.preguntas()) r << p.texto;
    return r;
  }
  std::shared_ptr<EntornoConOpciones> entorno_atencion_ = std::make_shared<EntornoConOpciones>();
  // Shared with the window, so a test can change the scripted answers after opening it.
  std::shared_ptr<HerramientasGuionadas> herramientas_ = std::make_shared<HerramientasGuionadas>();
};

TEST_P(FichaHerramientas, CambioDeTitularPreguntaEligeYMueve) {
  const qint32 id = enEspera();
  auto f = abrir();
  // Nothing selected: told so, nothing asked.
  f->lvAtencion(0)->clearSelection();
  f->lvAtencion(0)->setCurrentItem(nullptr);
  QTest::mouseClick(f->bAccion(9), Qt::LeftButton);
  EXPECT_EQ(mensajes(), QStringList{QStringLiteral("Favor seleccione primero un elemento de la lista")});
  EXPECT_TRUE(herramientas_->pedidos.isEmpty());

  // Answered No: no customer is asked for.
  seleccionar(f->lvAtencion(0), 0);
  mensajes_.limpiar();
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bAccion(9), Qt::LeftButton);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  const auto& pregunta = mensajes_.ultima();
  EXPECT_TRUE(pregunta.texto.startsWith(QStringLiteral("¿Seguro desea asignar un nuevo titular al (la) Paciente PAC1?\n\n"
                                                       "NOTA: No necesita cambiar de titular")))
      << pregunta.texto.toStdString();
  EXPECT_TRUE(pregunta.texto.endsWith(
      QStringLiteral("\"No\" y más adelante cuando facture seleccione al otro \"Cliente\" desde la ventana de facturación.")));
  // The second button is the default, so pressing Enter without reading answers No and the patient
  // stays where it is.
  EXPECT_EQ(pregunta.estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
  EXPECT_TRUE(pregunta.titulo.isEmpty());
  EXPECT_TRUE(herramientas_->pedidos.isEmpty());

  // Yes and the new titular: moved, refreshed, told.
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bAccion(9), Qt::LeftButton);
  EXPECT_EQ(herramientas_->pedidos, QStringList{QStringLiteral("titular")});
  // value(1) gives an empty text if no second message came, so the check fails instead of reading
  // past the list.
  EXPECT_EQ(mensajes().value(1), QStringLiteral("Cambio de titular realizado con éxito"));
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Information);
  EXPECT_EQ(fila(id, "idCliente"), QStringLiteral("CLI3"));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ClientesPacientes WHERE idCliente = 'CLI3' AND idPaciente = 'PAC1'"))
                .toInt(),
            1);
  // The attention is still waiting after the refresh, now under CLI3, so the list keeps its one
  // row.
  EXPECT_EQ(f->lvAtencion(0)->topLevelItemCount(), 1);
}

// One refusal seen from the window. The cause is either the titular chosen in the picker or a
// change made in the database while the list was already on screen.
struct RechazoVentana {
  const char* nombre;
  const char* titular;
  const char* despues;  // run after the window listed the attention
  const char* mensaje;  // empty: nothing shown after the question
};

const RechazoVentana kRechazosVentana[] = {
    {"ClaveYaExiste", "CLI2", "", "El cliente CLI2 ya tiene un(a) Paciente asignado(a) con el nombre PAC1"},
    {"MismoTitularEnMinusculas", "cli1", "", ""},
    {"ClienteInexistente", "XX9", "", "El cliente XX9 no existe"},
    {"PasoAlAreaDesdeOtraEstacion", "CLI3", "UPDATE AtencionClientePaciente SET Posicion = 1",
     "Sólo se puede cambiar de titular a quien está en la sala de espera"},
    {"RetiradaDesdeOtraEstacion", "CLI3", "UPDATE AtencionClientePaciente SET Activo = 0",
     "Este renglón está caduco, se refrescará el listado"},
};

TEST_P(FichaHerramientas, CambioDeTitularRechazado) {
  for (const RechazoVentana& r : kRechazosVentana) {
    SCOPED_TRACE(r.nombre);
    // Each round starts with one fresh attention and a new window, so the row selected is the one
    // just written.
    sql("DELETE FROM AtencionClientePaciente");
    const qint32 id = enEspera();
    auto f = abrir();
    ASSERT_EQ(f->lvAtencion(0)->topLevelItemCount(), 1);
    seleccionar(f->lvAtencion(0), 0);
    // Runs once the list is loaded, so the window works from a row that is already out of date, as
    // when another station got there first.
    if (*r.despues) sql(r.despues);
    // Includes the other station's change, so the later comparison shows only what the refused
    // change did.
    const QString antes = estado();
    herramientas_->titular = QString::fromUtf8(r.titular);
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes);
    QTest::mouseClick(f->bAccion(9), Qt::LeftButton);
    const QStringList vistos = mensajes();
    if (*r.mensaje) {
      // Two messages: the question and the refusal. Choosing the same titular, even as "cli1",
      // ends after the question with nothing more said.
      ASSERT_EQ(vistos.size(), 2) << vistos.join(u'\n').toStdString();
      EXPECT_EQ(vistos[1], QString::fromUtf8(r.mensaje));
      EXPECT_EQ(mensajes_.ultima().estilo, vb::Exclamation);
    } else {
      EXPECT_EQ(vistos.size(), 1) << vistos.join(u'\n').toStdString();
    }
    EXPECT_EQ(estado(), antes);
    // estado() already covers this attention; checking its customer directly makes a failure
    // easier to read.
    EXPECT_EQ(fila(id, "idCliente"), QStringLiteral("CLI1"));
  }
}

TEST_P(FichaHerramientas, LasTeclasYBotonesLleganASusHerramientas) {
  auto f = abrir();
  struct Caso {
    int tecla;
    int boton;  // bComandos index
    // The whole list is compared, so an extra call or a wrong order fails too.
    QStringList pedidos;
  };
  // Answers the F5 prompt with the first option, which leads to report 91.
  entorno_atencion_->opcion = 1;
  // F6 ends at "factura" because the scripted invoice is empty, which cancels the copy before
  // printing.
  const Caso casos[] = {
      {Qt::Key_F2, 2, {QStringLiteral("buscar"), QStringLiteral("ficha CLI1")}},
      {Qt::Key_F3, 0, {QStringLiteral("reporte 116 Historial Servicios Clientes vista")}},
      {Qt::Key_F5, 1, {QStringLiteral("reporte 91 Servicios Facturados vista")}},
      {Qt::Key_F6, 3, {QStringLiteral("buscar"), QStringLiteral("factura")}},
      {Qt::Key_F7, 4, {QStringLiteral("historia CLI1/PAC1")}},
  };
  for (const Caso& c : casos) {
    // Key and button must give the same calls; the list is cleared before each so that one cannot
    // hide a failure of the other.
    for (bool porBoton : {false, true}) {
      SCOPED_TRACE(c.tecla);
      herramientas_->pedidos.clear();
      if (porBoton)
        QTest::mouseClick(f->bComandos(c.boton), Qt::LeftButton);
      else
        QTest::keyClick(f.get(), static_cast<Qt::Key>(c.tecla));
      EXPECT_EQ(herramientas_->pedidos, c.pedidos) << herramientas_->pedidos.join(u',').toStdString();
    }
  }
  // Options count from 1, so the default is the second one, while 0 means that nothing was chosen.
  EXPECT_EQ(entorno_atencion_->predeterminada, 2);
  EXPECT_EQ(entorno_atencion_->opciones,
            (QStringList{QStringLiteral("Servicios facturados"), QStringLiteral("Actividad del Personal")}));
  // The second option and none.
  herramientas_->pedidos.clear();
  entorno_atencion_->opcion = 2;
  QTest::keyClick(f.get(), Qt::Key_F5);
  // pedidos is not cleared between the two F5 presses: the single entry expected below comes from
  // option 2 and shows that 0 asks for no report.
  entorno_atencion_->opcion = 0;
  QTest::keyClick(f.get(), Qt::Key_F5);
  EXPECT_EQ(herramientas_->pedidos, QStringList{QStringLiteral("reporte 84 Actividad de Personal vista")});
  // Without clinical histories F7 does nothing.
  herramientas_->historias = false;
  herramientas_->pedidos.clear();
  entorno_atencion_->pedidos.clear();
  QTest::keyClick(f.get(), Qt::Key_F7);
  EXPECT_TRUE(herramientas_->pedidos.isEmpty());
  // F7 also leaves the customer prompt unopened, so histories are checked before anything is
  // asked.
  EXPECT_TRUE(entorno_atencion_->pedidos.isEmpty());
  // The insurer authorisations of the customer and patient asked.
  QTest::mouseClick(f->bClavesAseguradora(), Qt::LeftButton);
  EXPECT_EQ(entorno_atencion_->pedidos, QStringList{QStringLiteral("cliente touch")});
  EXPECT_EQ(herramientas_->pedidos, QStringList{QStringLiteral("claves CLI1/PAC1")});
  // Covers the whole test: none of these paths, F7 without histories included, shows a message.
  EXPECT_EQ(mensajes_.preguntas().size(), 0u);
}

TEST_P(FichaHerramientas, LaCopiaDeFacturaSoloDeEstaCompania) {
  sql("INSERT INTO Ventas (idVenta, idCompania, idCliente) VALUES (901, 'OTRA', 'CLI1')");
  // The same number fills both places: sale 900 gets document 900 and sale 901 document 901. The
  // two sales share the customer and differ in company, so only the company can keep them apart.
  for (const char* v : {"900", "901"})
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, Fecha) VALUES (%1, 0, %1, '2026-12-30 10:00:00')")
            .arg(QLatin1String(v)));
  auto f = abrir();
  // The list offered holds only this company's invoices of the customer.
  herramientas_->factura = QStringLiteral("900");
  QTest::keyClick(f.get(), Qt::Key_F6);
  // The third call, after the customer search and the invoice picker.
  EXPECT_EQ(herramientas_->pedidos.value(2), QStringLiteral("imprimir 900"));
  QStringList ventas;
  {
    // Runs the statement the window handed to the picker, as the scripted picker only stored it.
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(herramientas_->sqlFactura)) << herramientas_->sqlFactura.toStdString();
    while (q.next()) ventas << q.value(0).toString();
  }
  EXPECT_EQ(ventas, QStringList{QStringLiteral("900")});
  // Another company's invoice is refused even when its code comes back.
  herramientas_->pedidos.clear();
  // The picker returns a code its list would not hold. The window has to check the sale again
  // before printing, and the calls end at "factura".
  herramientas_->factura = QStringLiteral("901");
  QTest::keyClick(f.get(), Qt::Key_F6);
  EXPECT_EQ(herramientas_->pedidos, (QStringList{QStringLiteral("buscar"), QStringLiteral("factura")}));
  EXPECT_EQ(mensajes(), QStringList{QStringLiteral("La factura seleccionada no pertenece a esta compañía o a este cliente")});
  // A customer quote in the search cannot change the statement.
  herramientas_->cliente = QStringLiteral("CLI1' OR '1'='1");
  herramientas_->pedidos.clear();
  herramientas_->factura = QStringLiteral("900");
  QTest::keyClick(f.get(), Qt::Key_F6);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(herramientas_->sqlFactura)) << herramientas_->sqlFactura.toStdString();
  EXPECT_FALSE(q.next());
  // The picker did return 900, a real invoice of this company, but it does not belong to the
  // customer searched for, so it is not printed.
  EXPECT_FALSE(herramientas_->pedidos.contains(QStringLiteral("imprimir 900")));
}

}  // namespace

// Instantiates the suite, without which GoogleTest would run none of its TEST_P cases.
VELMORA_EN_CADA_MOTOR(FichaHerramientas);
