// The fingerprint reader on libfprint, driven through libfprint's virtual
// readers: a lone reader opens without being plugged twice, enrolment in
// stages with refused samples, identification among several people by
// libfprint's identify in the order of key and finger, verification, the
// codes of the reader's errors, a reader lost in the middle, a second reader
// taken when the first goes, cancelling, and the texts of the codes.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <memory>
#include <tuple>

#include "EntornoTemporal.h"
#include "LectorVirtual.h"
#include "huellas/GRFinger.h"
#include "huellas/PlantillaHuella.h"

#pragma push_macro("signals")
#undef signals
#include <fprint.h>
#pragma pop_macro("signals")

namespace {

// Environment variables through which libfprint's virtual drivers are given their socket. The
// reader of the first cannot identify, so cases that call Match for a result open the second.
constexpr const char* kSimple = "FP_VIRTUAL_DEVICE";
constexpr const char* kConGaleria = "FP_VIRTUAL_DEVICE_STORAGE";

// The events in order, finger touches left out (the virtual reader reports
// one with every scan).
std::string SinDedo(QStringList eventos) {
  // The list arrives by value, so the caller's events keep their touches. The space in the prefix
  // limits the removal to "dedo abajo" and "dedo arriba".
  eventos.removeIf([](const QString& e) { return e.startsWith("dedo "); });
  return eventos.join(", ").toStdString();
}

// Each signal of the wrapper becomes a line of text in eventos. The cases send commands to the
// virtual reader, let the event loop run until the line they expect appears, and then compare the
// whole sequence.
class PruebaGRFinger : public ::testing::Test {
 protected:
  EntornoTemporal entorno;
  std::unique_ptr<LectorVirtual> simple;
  std::unique_ptr<LectorVirtual> conGaleria;
  QStringList eventos;
  QByteArray plantilla;  // the last enrolled template
  std::unique_ptr<GRFinger> lector = std::make_unique<GRFinger>();
  // Numbers the sockets, s1.sock, s2.sock and so on, so a reader opened again within one case does
  // not meet the previous one's path.
  int aperturas_ = 0;

  void SetUp() override {
    // Clears whatever the environment carried in, so that the only virtual readers present are
    // those Abrir names.
    qunsetenv(kSimple);
    qunsetenv(kConGaleria);
    // The connections belong to this particular object and go with it. A case that replaces lector
    // has to call SetUp again or it will see no events.
    GRFinger* l = lector.get();
    QObject::connect(l, &ILectorHuellas::SensorPlugged, [this](const QString&) { eventos << "conectado"; });
    QObject::connect(l, &ILectorHuellas::SensorUnPlugged, [this](const QString&) { eventos << "desconectado"; });
    QObject::connect(l, &ILectorHuellas::FingerDown, [this](const QString&) { eventos << "dedo abajo"; });
    QObject::connect(l, &ILectorHuellas::FingerUp, [this](const QString&) { eventos << "dedo arriba"; });
    QObject::connect(l, &ILectorHuellas::MuestraLeida, [this](const QString&, int leidas, int requeridas) {
      eventos << QStringLiteral("muestra %1/%2").arg(leidas).arg(requeridas);
    });
    QObject::connect(l, &ILectorHuellas::MuestraRechazada,
                     [this](const QString&, int reintento) { eventos << QStringLiteral("rechazada %1").arg(reintento); });
    // The event text carries just the code, so the template is kept aside for EnrolarComo to
    // return.
    QObject::connect(l, &ILectorHuellas::EnrolamientoTerminado, [this](const QString&, int codigo, const QByteArray& b) {
      plantilla = b;
      eventos << QStringLiteral("enrolado %1").arg(codigo);
    });
    // Without a match the key is empty, which leaves two spaces in the text: "identificado 0  0".
    QObject::connect(l, &ILectorHuellas::IdentificacionTerminada,
                     [this](const QString&, int codigo, const QString& clave, int dedo) {
                       eventos << QStringLiteral("identificado %1 %2 %3").arg(codigo).arg(clave).arg(dedo);
                     });
    QObject::connect(l, &ILectorHuellas::VerificacionTerminada,
                     [this](const QString&, int codigo) { eventos << QStringLiteral("verificado %1").arg(codigo); });
    QObject::connect(l, &ILectorHuellas::ErrorLector,
                     [this](const QString&, int codigo) { eventos << QStringLiteral("error %1").arg(codigo); });
  }

  void TearDown() override {
    // The wrapper goes first, while the virtual readers, destroyed later with the fixture, are
    // still there to be closed.
    lector.reset();
    QTest::qWait(20);  // lets libfprint close the reader
  }

  // The reader(s) named, then the wrapper started; true once one is open.
  bool Abrir(bool conSimple, bool conAlmacen) {
    ++aperturas_;
    if (conSimple)
      simple = std::make_unique<LectorVirtual>(kSimple, entorno.ruta(QStringLiteral("s%1.sock").arg(aperturas_)));
    if (conAlmacen)
      conGaleria = std::make_unique<LectorVirtual>(kConGaleria, entorno.ruta(QStringLiteral("g%1.sock").arg(aperturas_)));
    // Zero from Initialize means started, not open: the reader is opened through the event loop,
    // hence the wait of up to 5 seconds. With both readers named, either may be the one that
    // opens.
    if (lector->Initialize() != 0) return false;
    return QTest::qWaitFor([&] { return lector->IsSensorPlugged(); }, 5000);
  }

  // Chosen by the device's name on every call, so after a reader is lost the commands go to its
  // successor. Any other name, an empty one included, falls to simple, which must then exist.
  LectorVirtual& Activo() { return lector->SensorActual().startsWith("virtual_device_storage:") ? *conGaleria : *simple; }

  // Stops at the first command that cannot be sent, so a later one never arrives without those
  // before it.
  bool Enviar(std::initializer_list<const char*> comandos) {
    for (const char* c : comandos)
      if (!Activo().Enviar(c)) return false;
    return true;
  }

  // Waits for an event beginning with prefijo; the event, or empty.
  QString Esperar(const QString& prefijo, int desde = 0) {
    // Stays empty if 5 seconds pass, which is how callers recognise a timeout. Passing the size of
    // eventos noted before an operation as desde keeps the endings of earlier ones from being
    // taken for its own.
    QString hallado;
    (void)QTest::qWaitFor(
        [&] {
          for (int i = desde; i < eventos.size(); ++i)
            if (eventos[i].startsWith(prefijo)) {
              hallado = eventos[i];
              return true;
            }
          return false;
        },
        5000);
    return hallado;
  }

  // One finger enrolled in a single stage as the virtual print id.
  QByteArray EnrolarComo(const char* id, int dedo) {
    // Needs a reader set to one enrolment stage, since a single SCAN is sent; with more stages the
    // wait would run out and an empty template be returned. An empty result stands for a failure
    // at any step.
    const int desde = eventos.size();
    if (lector->Enrolar(dedo) != 0) return {};
    if (!Activo().Enviar(QByteArray("SCAN ") + id)) return {};
    if (Esperar("enrolado", desde) != "enrolado 0") return {};
    return plantilla;
  }
};

TEST(TextosGRFinger, CalidadesErroresYReintentos) {
  const std::vector<std::pair<int, QString>> calidades = {
      {0, "Bad quality (value: 0)."},
      {1, "Medium quality (value: 1)."},
      {2, "High quality (value: 2)."},
      {7, "Unknown quality (value: 7)."},
      {-1, "Unknown quality (value: -1)."},
  };
  for (const auto& [codigo, texto] : calidades) EXPECT_EQ(GRFinger::GetQualityString(codigo), texto) << codigo;
  const std::vector<std::pair<int, QString>> errores = {
      {-1, "No se pudo inicializar el componente lector de Huellas (Error: -1)."},
      {-107, "This function cannot be called at this time (Error: -107)."},
      {-205, "The sensor is not capturing (Error: -205)."},
      {-206, "The file hase an unknown extension (Error: -206)."},
      {-996, "No recordset provided to perform the action on (Error: -996)."},
      {-998, "Invalid or no Template (Error: -998)."},
      {-999, "Exception occurred (Error: -999)."},
      {-3, "Unknown Error (Error: -3)."},
      {5, "Unknown Error (Error: 5)."},
  };
  for (const auto& [codigo, texto] : errores) EXPECT_EQ(GRFinger::GetErrorMessage(codigo), texto) << codigo;
  // The last code is none of the four known reasons and gets the general text, so an unfamiliar
  // reason still tells the person what to do.
  const std::vector<std::pair<int, QString>> reintentos = {
      {ILectorHuellas::eReintentoGeneral, "Lectura incorrecta, favor intente de nuevo colocando el dedo en el centro"},
      {ILectorHuellas::eReintentoCorto, "Favor intente de nuevo presionando un poco mas fuerte"},
      {ILectorHuellas::eReintentoCentrar, "Favor intente de nuevo colocando el dedo en el centro"},
      {ILectorHuellas::eReintentoRetirar, "Favor retire el dedo del lector"},
      {9, "Lectura incorrecta, favor intente de nuevo colocando el dedo en el centro"},
  };
  for (const auto& [codigo, texto] : reintentos) EXPECT_EQ(GRFinger::TextoReintento(codigo), texto) << codigo;
}

TEST(DedosGRFinger, LaManoSeCuentaDesdeElMeniqueYLibfprintDesdeElPulgar) {
  // Ours: 1 left little ... 5 left thumb, 6 right little ... 10 right
  // thumb. libfprint's: 1 left thumb ... 5 left little, 6 right thumb ...
  // 10 right little.
  const std::vector<std::pair<int, int>> casos = {{1, 5}, {2, 4}, {3, 3}, {4, 2},  {5, 1},
                                                  {6, 10}, {7, 9}, {8, 8}, {9, 7}, {10, 6}};
  // Within the left hand the conversion is 6 - n, within the right 16 - n: 1 gives 5, 6 gives 10,
  // 10 gives 6. It is its own inverse, yet both functions are checked for all ten fingers.
  for (const auto& [propio, suyo] : casos) {
    EXPECT_EQ(GRFinger::DedoLibfprint(propio), suyo) << propio;
    EXPECT_EQ(GRFinger::DedoPropio(suyo), propio) << suyo;
  }
  // Out of range gives 0, the value libfprint uses for an unknown finger, in both directions.
  for (int fuera : {0, -1, 11}) {
    EXPECT_EQ(GRFinger::DedoLibfprint(fuera), 0) << fuera;
    EXPECT_EQ(GRFinger::DedoPropio(fuera), 0) << fuera;
  }
}

TEST_F(PruebaGRFinger, QtIteraGLibYSinLectorTodoSeRechazaConSuCodigo) {
  // The child process started by the next suite has no GLib dispatcher, so the assertion that
  // follows would not hold there.
  if (qEnvironmentVariableIsSet("QT_NO_GLIB")) GTEST_SKIP();
  ASSERT_TRUE(QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib"));
  EXPECT_FALSE(lector->IsInitialized());
  // Not being started is reported ahead of any complaint about the arguments: "x" is no template,
  // and the answer is still kNoIniciado.
  EXPECT_EQ(lector->Enrolar(10), ILectorHuellas::kNoIniciado);
  EXPECT_EQ(lector->Match({}), ILectorHuellas::kNoIniciado);
  EXPECT_EQ(lector->Verificar("x"), ILectorHuellas::kNoIniciado);
  // No virtual reader named and no real one here: started, nothing open.
  ASSERT_EQ(lector->Initialize(), 0);
  // A second start is harmless and reports success as well.
  EXPECT_EQ(lector->Initialize(), 0);
  QTest::qWait(50);
  EXPECT_TRUE(lector->IsInitialized());
  EXPECT_FALSE(lector->IsSensorPlugged());
  EXPECT_EQ(lector->MuestrasRequeridas(), 0);
  // The code has changed from kNoIniciado: the wrapper now runs but has no reader, so callers can
  // tell the two situations apart.
  EXPECT_EQ(lector->Enrolar(10), ILectorHuellas::kSensorNoCaptura);
  EXPECT_EQ(lector->Match({}), ILectorHuellas::kSensorNoCaptura);
  EXPECT_TRUE(eventos.isEmpty()) << eventos.join(", ").toStdString();
}

TEST(GLibSinQt, ConElDespachadorPropioDeQtElLectorSigueRespondiendo) {
  // Qt without its GLib dispatcher: the wrapper iterates GLib itself. The
  // verification case, run again in a child process.
  if (qEnvironmentVariableIsSet("QT_NO_GLIB")) GTEST_SKIP() << "already the child";
  // Qt picks its dispatcher when the application object is created, so the variable can only take
  // effect in a new process.
  QProcess hijo;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert("QT_NO_GLIB", "1");
  hijo.setProcessEnvironment(entorno);
  hijo.start(QCoreApplication::applicationFilePath(),
             {"--gtest_filter=PruebaGRFinger.VerificaUnaPlantillaYAvisaDelDedo:PruebaGRFinger.SinGLibDeQt"});
  ASSERT_TRUE(hijo.waitForFinished(60000));
  const QByteArray salida = hijo.readAll();
  EXPECT_EQ(hijo.exitCode(), 0) << salida.toStdString();
  // The exit code alone is not enough, as skipped tests also end with 0. Two passed means the
  // verification ran and SinGLibDeQt confirmed that the dispatcher was not GLib's. Renaming either
  // test requires changing the filter above.
  EXPECT_TRUE(salida.contains("[  PASSED  ] 2 tests")) << salida.toStdString();
}

TEST_F(PruebaGRFinger, SinGLibDeQt) {
  if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) GTEST_SKIP() << "only in the child";
  EXPECT_FALSE(QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib"));
}

TEST_F(PruebaGRFinger, UnLectorSoloQuedaListoSinConectarseDosVeces) {
  ASSERT_TRUE(Abrir(false, true));
  // A reader already present at the start must be announced once, and the comparison of the whole
  // list would show a second "conectado".
  EXPECT_EQ(SinDedo(eventos), "conectado");
  EXPECT_TRUE(lector->SensorActual().startsWith("virtual_device_storage:"));
  // Refusals on an open reader, before anything runs.
  EXPECT_EQ(lector->Enrolar(0), ILectorHuellas::kFueraDeRango);
  EXPECT_EQ(lector->Enrolar(11), ILectorHuellas::kFueraDeRango);
  // An empty template and unreadable bytes have codes of their own. Both are refused at once,
  // which is why the reader is still free at the end.
  EXPECT_EQ(lector->Verificar(QByteArray()), ILectorHuellas::kParametroNulo);
  EXPECT_EQ(lector->Verificar("no es una plantilla"), ILectorHuellas::kPlantillaInvalida);
  EXPECT_FALSE(lector->Ocupado());
}

TEST_F(PruebaGRFinger, EnrolaPorEtapasYCuentaLasMuestrasRechazadasAparte) {
  ASSERT_TRUE(Abrir(true, false));
  // Sent before enrolling, as the number of samples comes from the open reader.
  ASSERT_TRUE(Enviar({"SET_ENROLL_STAGES 4"}));
  EXPECT_EQ(lector->MuestrasRequeridas(), 4);
  ASSERT_EQ(lector->Enrolar(10), 0);
  EXPECT_TRUE(lector->Ocupado());
  // While an enrolment runs a new request is refused, not queued; the one under way carries on and
  // finishes below.
  EXPECT_EQ(lector->Match({}), ILectorHuellas::kNoAhora);
  EXPECT_EQ(lector->Enrolar(9), ILectorHuellas::kNoAhora);
  // Five commands for four stages: the refused sample between 1/4 and 2/4 is reported but does not
  // move the count.
  ASSERT_TRUE(Enviar({"SCAN ana", "RETRY 2", "SCAN ana", "SCAN ana", "SCAN ana"}));
  ASSERT_EQ(Esperar("enrolado"), "enrolado 0");
  EXPECT_EQ(SinDedo(eventos), "conectado, muestra 1/4, rechazada 2, muestra 2/4, muestra 3/4, muestra 4/4, enrolado 0");
  EXPECT_FALSE(lector->Ocupado());
  // The template keeps the finger, in libfprint's numbering.
  FpPrint* huella = PlantillaHuella::Leer(plantilla);
  ASSERT_NE(huella, nullptr);
  EXPECT_EQ(fp_print_get_finger(huella), FP_FINGER_RIGHT_THUMB);
  g_object_unref(huella);
}

TEST_F(PruebaGRFinger, CadaMotivoDeReintentoLlegaConSuCodigo) {
  ASSERT_TRUE(Abrir(true, false));
  ASSERT_TRUE(Enviar({"SET_ENROLL_STAGES 1"}));
  ASSERT_EQ(lector->Enrolar(1), 0);
  // Four refusals in a row do not end the enrolment; the one good sample afterwards completes it.
  ASSERT_TRUE(Enviar({"RETRY 0", "RETRY 1", "RETRY 2", "RETRY 3", "SCAN bea"}));
  ASSERT_EQ(Esperar("enrolado"), "enrolado 0");
  EXPECT_EQ(SinDedo(eventos.mid(1)), "rechazada 0, rechazada 1, rechazada 2, rechazada 3, muestra 1/1, enrolado 0");
}

TEST_F(PruebaGRFinger, LosErroresDelLectorLleganComoCodigosPropios) {
  ASSERT_TRUE(Abrir(true, false));
  ASSERT_TRUE(Enviar({"SET_ENROLL_STAGES 1"}));
  const QByteArray ana = EnrolarComo("ana", 10);
  ASSERT_FALSE(ana.isEmpty());
  // FpDeviceError numbers as the virtual reader raises them.
  const std::vector<std::pair<const char*, int>> casos = {
      {"ERROR 0", ILectorHuellas::kErrorSensor},         // general
      {"ERROR 1", ILectorHuellas::kSensorInvalido},      // not supported
      {"ERROR 4", ILectorHuellas::kNoAhora},             // busy
      {"ERROR 5", ILectorHuellas::kErrorSensor},         // protocol
      {"ERROR 6", ILectorHuellas::kPlantillaInvalida},   // data invalid
  };
  // Each error ends its verification through the normal signal, and the next turn's Verificar
  // returning 0 shows that the reader was left usable. Errors 0 and 5 share one code.
  for (const auto& [comando, codigo] : casos) {
    const int desde = eventos.size();
    ASSERT_EQ(lector->Verificar(ana), 0) << comando;
    ASSERT_TRUE(Enviar({comando}));
    EXPECT_EQ(Esperar("verificado", desde), QStringLiteral("verificado %1").arg(codigo)) << comando;
  }
  // A reader without identification says so before reading.
  EXPECT_EQ(lector->Match({{"{A}", 10, ana}}), ILectorHuellas::kSensorInvalido);
}

TEST_F(PruebaGRFinger, VerificaUnaPlantillaYAvisaDelDedo) {
  ASSERT_TRUE(Abrir(true, false));
  ASSERT_TRUE(Enviar({"SET_ENROLL_STAGES 1"}));
  const QByteArray ana = EnrolarComo("ana", 4);
  ASSERT_FALSE(ana.isEmpty());
  // Both outcomes are completed verifications: 1 when the finger matches and 0 when it does not,
  // whereas errors arrive as negative codes.
  const std::vector<std::pair<const char*, QString>> casos = {{"SCAN ana", "verificado 1"},
                                                              {"SCAN bob", "verificado 0"}};
  for (const auto& [comando, esperado] : casos) {
    const int desde = eventos.size();
    ASSERT_EQ(lector->Verificar(ana), 0);
    // The touches are sent ahead of the scan because the result ends the verification, and both
    // must have been reported by then.
    ASSERT_TRUE(Enviar({"FINGER 1", "FINGER 0", comando}));
    EXPECT_EQ(Esperar("verificado", desde), esperado) << comando;
    EXPECT_TRUE(eventos.mid(desde).contains("dedo abajo"));
    EXPECT_TRUE(eventos.mid(desde).contains("dedo arriba"));
  }
}

TEST_F(PruebaGRFinger, IdentificaEntreTresPersonasPorElIdentifyDeLibfprint) {
  ASSERT_TRUE(Abrir(false, true));
  ASSERT_TRUE(Enviar({"SET_ENROLL_STAGES 1"}));
  const QByteArray ana10 = EnrolarComo("ana-10", 10);
  const QByteArray bea9 = EnrolarComo("bea-9", 9);
  const QByteArray bea10 = EnrolarComo("bea-10", 10);
  const QByteArray carlos4 = EnrolarComo("carlos-4", 4);
  for (const QByteArray* p : {&ana10, &bea9, &bea10, &carlos4}) ASSERT_FALSE(p->isEmpty());
  // In no particular order, with a damaged row among them.
  const QVector<ILectorHuellas::PlantillaGaleria> galeria = {
      {"{C}", 4, carlos4}, {"{B}", 10, bea10}, {"{X}", 1, "dañada"}, {"{A}", 10, ana10}, {"{B}", 9, bea9},
  };
  const std::vector<std::pair<const char*, QString>> casos = {
      {"SCAN bea-9", "identificado 1 {B} 9"},
      {"SCAN bea-10", "identificado 1 {B} 10"},
      {"SCAN carlos-4", "identificado 1 {C} 4"},
      {"SCAN ana-10", "identificado 1 {A} 10"},
      {"SCAN zoe", "identificado 0  0"},  // a finger of nobody enrolled
  };
  for (const auto& [comando, esperado] : casos) {
    const int desde = eventos.size();
    ASSERT_EQ(lector->Match(galeria), 0);
    ASSERT_TRUE(Enviar({comando}));
    EXPECT_EQ(Esperar("identificado", desde), esperado) << comando;
  }
  // An empty gallery still reads the finger and matches nobody.
  const int desde = eventos.size();
  ASSERT_EQ(lector->Match({}), 0);
  ASSERT_TRUE(Enviar({"SCAN ana-10"}));
  EXPECT_EQ(Esperar("identificado", desde), "identificado 0  0");
}

TEST_F(PruebaGRFinger, UnaPlantillaEnDosFilasDaLaPrimeraPorClaveYDedo) {
  ASSERT_TRUE(Abrir(false, true));
  ASSERT_TRUE(Enviar({"SET_ENROLL_STAGES 1"}));
  const QByteArray copia = EnrolarComo("copia", 2);
  ASSERT_FALSE(copia.isEmpty());
  // One template in three rows, given out of order. By key and then finger the order is {M} 3, {M}
  // 7, {Z} 1, so the answer must be {M} 3 whatever the order of the rows.
  const QVector<ILectorHuellas::PlantillaGaleria> galeria = {{"{Z}", 1, copia}, {"{M}", 7, copia}, {"{M}", 3, copia}};
  ASSERT_EQ(lector->Match(galeria), 0);
  ASSERT_TRUE(Enviar({"SCAN copia"}));
  EXPECT_EQ(Esperar("identificado"), "identificado 1 {M} 3");
}

TEST_F(PruebaGRFinger, UnaMuestraRechazadaTerminaLaIdentificacionConSuMotivo) {
  ASSERT_TRUE(Abrir(false, true));
  ASSERT_TRUE(Enviar({"SET_ENROLL_STAGES 1"}));
  const QByteArray ana = EnrolarComo("ana", 10);
  ASSERT_FALSE(ana.isEmpty());
  const int desde = eventos.size();
  ASSERT_EQ(lector->Match({{"{A}", 10, ana}}), 0);
  ASSERT_TRUE(Enviar({"RETRY 1"}));
  ASSERT_FALSE(Esperar("identificado", desde).isEmpty());
  // Unlike in an enrolment, a refused sample ends the identification. The reason comes first, as
  // "rechazada 1", and then the ending with an error code, no key and finger 0.
  EXPECT_EQ(SinDedo(eventos.mid(desde)), "rechazada 1, identificado -108  0");
  // The reader is free again.
  ASSERT_EQ(lector->Match({{"{A}", 10, ana}}), 0);
  ASSERT_TRUE(Enviar({"SCAN ana"}));
  // The same desde serves here because "identificado -108" does not begin with "identificado 1".
  EXPECT_EQ(Esperar("identificado 1", desde), "identificado 1 {A} 10");
}

TEST_F(PruebaGRFinger, UnLectorPerdidoTerminaLoQueCorriaDespuesDeAvisar) {
  ASSERT_TRUE(Abrir(false, true));
  ASSERT_TRUE(Enviar({"SET_ENROLL_STAGES 1"}));
  const QByteArray ana = EnrolarComo("ana", 10);
  ASSERT_FALSE(ana.isEmpty());
  const int desde = eventos.size();
  ASSERT_EQ(lector->Match({{"{A}", 10, ana}}), 0);
  ASSERT_TRUE(Enviar({"UNPLUG"}));
  ASSERT_FALSE(Esperar("identificado", desde).isEmpty());
  // Leaves time for a second ending to show up, which the exact comparison below would catch.
  QTest::qWait(50);
  // The order matters to whoever listens: when the ending arrives, the loss of the reader has
  // already been announced.
  EXPECT_EQ(SinDedo(eventos.mid(desde)), "desconectado, identificado -205  0");
  EXPECT_FALSE(lector->IsSensorPlugged());
  EXPECT_FALSE(lector->Ocupado());
  EXPECT_EQ(lector->Match({{"{A}", 10, ana}}), ILectorHuellas::kSensorNoCaptura);
}

TEST_F(PruebaGRFinger, PerdidoElPrimerLectorSeTomaElSiguiente) {
  ASSERT_TRUE(Abrir(true, true));
  const QString primero = lector->SensorActual();
  ASSERT_TRUE(Enviar({"UNPLUG"}));
  // count compares whole strings, so "desconectado" is not taken for a second "conectado".
  ASSERT_TRUE(QTest::qWaitFor([&] { return eventos.count("conectado") == 2; }, 5000)) << eventos.join(", ").toStdString();
  EXPECT_EQ(SinDedo(eventos), "conectado, desconectado, conectado");
  EXPECT_NE(lector->SensorActual(), primero);
  EXPECT_TRUE(lector->IsSensorPlugged());
  // The second one works.
  ASSERT_TRUE(Enviar({"SET_ENROLL_STAGES 1"}));
  EXPECT_FALSE(EnrolarComo("ana", 10).isEmpty());
}

TEST_F(PruebaGRFinger, CanceladoNoAvisaYLoSiguienteEmpiezaAlDetenerse) {
  ASSERT_TRUE(Abrir(true, false));
  ASSERT_TRUE(Enviar({"SET_ENROLL_STAGES 2"}));
  ASSERT_EQ(lector->Enrolar(5), 0);
  ASSERT_TRUE(Enviar({"SCAN ana"}));
  ASSERT_FALSE(Esperar("muestra 1/2").isEmpty());
  lector->Cancelar();
  // Free as soon as Cancelar returns, though libfprint may still be stopping. The next enrolment
  // is accepted at once and held until the reader is ready.
  EXPECT_FALSE(lector->Ocupado());
  ASSERT_EQ(lector->Enrolar(6), 0);
  // Gives the cancelled enrolment time to stop and the new one to begin, so that the scans go to
  // the second.
  QTest::qWait(100);
  ASSERT_TRUE(Enviar({"SCAN bea", "SCAN bea"}));
  ASSERT_EQ(Esperar("enrolado"), "enrolado 0");
  QTest::qWait(50);
  // The first check counts the successful ending and the second any text containing "enrolado", so
  // an ending of the cancelled one with some other code would be noticed too.
  EXPECT_EQ(eventos.count("enrolado 0"), 1);
  EXPECT_EQ(eventos.filter("enrolado").size(), 1) << eventos.join(", ").toStdString();
}

TEST_F(PruebaGRFinger, LoQueEsperabaAUnCanceladoTerminaSiSePierdeElLector) {
  ASSERT_TRUE(Abrir(true, false));
  ASSERT_TRUE(Enviar({"SET_CANCELLATION_ENABLED 0"}));  // a reader slow to stop
  ASSERT_EQ(lector->Enrolar(5), 0);
  lector->Cancelar();
  ASSERT_EQ(lector->Enrolar(6), 0);  // waits for the cancelled one to stop
  ASSERT_TRUE(Enviar({"UNPLUG"}));
  ASSERT_FALSE(Esperar("enrolado").isEmpty());
  QTest::qWait(100);
  // One ending for two enrolments: the waiting one finishes with an error instead of hanging, and
  // the cancelled one stays silent.
  EXPECT_EQ(SinDedo(eventos), "conectado, desconectado, enrolado -205");
}

TEST_F(PruebaGRFinger, FinalizarOBorrarConAlgoEnCursoNoAvisaNiRompe) {
  for (bool borrar : {false, true}) {
    // The fixture's own wrapper is replaced on each turn, so SetUp is called by hand to connect
    // the new one. The list is emptied after that, dropping whatever the previous turn left.
    lector = std::make_unique<GRFinger>();
    SetUp();
    eventos.clear();
    // Released before Abrir, because assigning a new reader to the pointer would construct it
    // while the old one was still alive.
    simple.reset();
    ASSERT_TRUE(Abrir(true, false));
    ASSERT_EQ(lector->Enrolar(10), 0);
    if (borrar) {
      lector.reset();
    } else {
      lector->Finalize();
      EXPECT_FALSE(lector->IsInitialized());
      EXPECT_EQ(lector->Enrolar(10), ILectorHuellas::kNoIniciado);
    }
    QTest::qWait(700);  // the virtual reader's own wait for commands runs out
    // Finalizing and deleting look the same from outside: the reader is reported as gone and the
    // enrolment in progress gives no ending.
    EXPECT_EQ(SinDedo(eventos), "conectado, desconectado") << borrar;
  }
}

}  // namespace
