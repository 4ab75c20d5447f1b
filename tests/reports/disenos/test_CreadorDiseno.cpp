// Making a report's design: the configured template (only from the
// templates folders, and only ".vrd" files), the built-in design by key, the
// module check, and a design name this installation does not carry.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "AplicacionReportesDePrueba.h"
#include "engine/CarpetasPlantillasReportes.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "OpcionesGuionadas.h"
#include "componente/ReporteGrafico.h"
#include "engine/CreadorDisenoReporte.h"
#include "engine/clsZelReportes.h"
#include "mensajes/ServicioMensajes.h"

namespace {

class CreadorDiseno : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.Compania_().Pais = QStringLiteral("ve");
    crearServicio();
    carpetaDatos_ = QDir::cleanPath(entorno_.ruta(QStringLiteral("data/reportes/plantillas")));
    // The template folder has to exist before the service is used, and the next check confirms
    // that the program really counts it among its own. Without that, a template could be rejected
    // for the wrong reason.
    ASSERT_TRUE(QDir().mkpath(carpetaDatos_));
    ASSERT_TRUE(CarpetasPlantillasReportes::Carpetas().contains(carpetaDatos_));
  }
  void crearServicio() {
    // The old service goes first, so two never exist at once; assigning directly would build the
    // new one before the old was destroyed.
    reportes_.reset();
    reportes_ = std::make_unique<clsZelReportes>(std::make_shared<ConectorReportesDePrueba>(&app_));
  }
  static void escribir(const QString& ruta, const QByteArray& contenido = "<diseno/>") {
    // Makes the parent folders too, so a test can write straight into a subfolder.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is flushed and closed when f goes out of scope, so it is complete once the helper
    // returns.
    f.write(contenido);
  }
  // Runs one creation with a template path as its only configuration. Report key and module are
  // passed as they are, so a test can also try invalid ones.
  bool crear(const QString& clave, const QString& plantilla, bool soloInterno = false,
             const QString& modulo = QStringLiteral("REPORTES")) {
    DatosDisenoReporte d;
    d.RutaPlantilla_Windows = plantilla;
    // A new creator for each call, so the name read below belongs to this run alone.
    CreadorDisenoReporte c(*reportes_);
    const bool ok = c.Crear(modulo, clave, d, diseno_, soloInterno);
    ultimo_ = c.UltimoDiseno();
    return ok;
  }

  // Members are destroyed in reverse order, so the design and the service go before the
  // application the service points to, and the temporary environment goes last.
  EntornoTemporal entorno_;
  AplicacionReportesDePrueba app_{nullptr};
  std::unique_ptr<clsZelReportes> reportes_;
  std::unique_ptr<ReporteGrafico> diseno_;
  QString carpetaDatos_, ultimo_;
};

TEST_F(CreadorDiseno, UnaPlantillaFueraDeLasCarpetasSeRechazaSinPreguntarFormato) {
  QTemporaryDir fuera;
  const QString ajena = fuera.filePath(QStringLiteral("ajena.vrd"));
  escribir(ajena);
  // This file and the .txt one are in the right folder, so only their extension can rule them out.
  const QString otraExtension = carpetaDatos_ + QStringLiteral("/reporte3.rpx");
  escribir(otraExtension);
  const QString texto = carpetaDatos_ + QStringLiteral("/reporte3.txt");
  escribir(texto);
  // A link inside the folder that leads out of it.
  const QString enlace = carpetaDatos_ + QStringLiteral("/enlace.vrd");
  // The link has a good name in a good folder; only following it to its target shows that the file
  // lies outside.
  ASSERT_TRUE(QFile::link(ajena, enlace));
  // From data/reportes/plantillas, two steps up lead to data/ajena.vrd. The path starts with the
  // permitted folder and the file is really there, so comparing the text of the path is not
  // enough.
  const QString subida = carpetaDatos_ + QStringLiteral("/../../ajena.vrd");
  escribir(entorno_.ruta(QStringLiteral("data/ajena.vrd")));

  // Existing and missing files are mixed on purpose: /etc/nada.vrd gets the same refusal as
  // /etc/passwd, so the message does not reveal which of them exists.
  for (const QString& ruta : {ajena, otraExtension, texto, enlace, subida, QStringLiteral("plantillas/x.vrd"),
                              QStringLiteral("../x.vrd"), QStringLiteral("/etc/passwd"), QStringLiteral("/etc/nada.vrd"),
                              QStringLiteral("C:\\Reportes\\x.vrd"), QStringLiteral("..")}) {
    SCOPED_TRACE(ruta.toStdString());
    MensajesGuionados mensajes;
    OpcionesGuionadas opciones;
    // Cleared so that the null check below speaks about this run.
    diseno_.reset();
    // Report 3 would ask its Yes/No question for its built-in design.
    EXPECT_FALSE(crear(QStringLiteral("REPORTES_3"), ruta));
    EXPECT_EQ(diseno_, nullptr);
    // Exactly one message: report 3's question would be a second entry, so a refused template does
    // not fall back to the built-in design.
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    // The path is shown as it was configured, not as resolved, and the permitted folder is named
    // so that the user knows where to put the file.
    EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("La plantilla del reporte no se puede usar:\n") + ruta));
    EXPECT_TRUE(mensajes.ultima().texto.contains(carpetaDatos_));
    EXPECT_EQ(mensajes.ultima().estilo, vb::OKOnly | vb::Exclamation);
    EXPECT_TRUE(opciones.preguntas().empty());
  }
}

TEST_F(CreadorDiseno, UnaPlantillaQueNoCargaLoDiceConLaRuta) {
  // Inside the folder but missing, or a name the folders do not hold: the
  // load fails and, without the configuration right, the user is told to
  // check the configuration.
  const QString dentro = carpetaDatos_ + QStringLiteral("/falta.vrd");
  // An absolute path and a bare name fail alike, and each is quoted in the message the way it was
  // given.
  for (const QString& ruta : {dentro, QStringLiteral("falta.vrd")}) {
    SCOPED_TRACE(ruta.toStdString());
    MensajesGuionados mensajes;
    EXPECT_FALSE(crear(QStringLiteral("REPORTES_0"), ruta));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Error al intentar cargar plantilla del reporte:\n") + ruta +
                                           QStringLiteral("\nFavor verifique los datos en la ventana \"Configurar "
                                                          "Reportes\""));
    // Without the configuration right there is only an OK button; a user who has the right gets a
    // Yes/No question instead.
    EXPECT_EQ(mensajes.ultima().estilo, vb::OKOnly | vb::Critical);
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Velmora"));
  }
}

TEST_F(CreadorDiseno, LasCarpetasAdmitenSusPropiosArchivos) {
  const QString archivo = carpetaDatos_ + QStringLiteral("/ventas.vrd");
  escribir(archivo);
  // The extension counts in either case, and subfolders of a template folder are accepted too.
  const QString mayusculas = carpetaDatos_ + QStringLiteral("/sub/VENTAS.VRD");
  escribir(mayusculas);
  struct Caso {
    QString ruta;
    CarpetasPlantillasReportes::Estado estado;
    QString resuelta;
  };
  // The second template folder, under the user's data; a bare name is looked up in both.
  const QString usuario = QDir::cleanPath(entorno_.ruta(QStringLiteral("userdata/reportes/plantillas")));
  escribir(usuario + QStringLiteral("/propia.vrd"));
  // A missing file inside a folder is NoExiste, while a path that names a folder is Rechazada. The
  // route through /sub/../ stays inside and resolves to the clean path of ventas.vrd, and the
  // spaces around " ventas.vrd " are dropped.
  const Caso casos[] = {
      {archivo, CarpetasPlantillasReportes::Estado::Admitida, archivo},
      {QStringLiteral("ventas.vrd"), CarpetasPlantillasReportes::Estado::Admitida, archivo},
      {QStringLiteral(" ventas.vrd "), CarpetasPlantillasReportes::Estado::Admitida, archivo},
      {mayusculas, CarpetasPlantillasReportes::Estado::Admitida, mayusculas},
      {carpetaDatos_ + QStringLiteral("/sub/../ventas.vrd"), CarpetasPlantillasReportes::Estado::Admitida, archivo},
      {QStringLiteral("propia.vrd"), CarpetasPlantillasReportes::Estado::Admitida, usuario + QStringLiteral("/propia.vrd")},
      {carpetaDatos_ + QStringLiteral("/otra.vrd"), CarpetasPlantillasReportes::Estado::NoExiste, {}},
      {carpetaDatos_, CarpetasPlantillasReportes::Estado::Rechazada, {}},
      {carpetaDatos_ + QStringLiteral("/sub"), CarpetasPlantillasReportes::Estado::Rechazada, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta.toStdString());
    QString resuelta;
    EXPECT_EQ(CarpetasPlantillasReportes::Resolver(c.ruta, resuelta), c.estado);
    // The resolved path is filled in only for an admitted template; in the other states it stays
    // empty.
    EXPECT_EQ(resuelta, c.resuelta);
  }
}

TEST_F(CreadorDiseno, SoloElDisenoInternoPasaPorAltoLaPlantilla) {
  MensajesGuionados mensajes;
  // Answers the question about the client's name. Yes leads to arpt1MovimientoCaja_02, the design
  // named in the second message.
  mensajes.responder(vb::Yes);
  // The template is ignored: report 3 asks its question and chooses its
  // built-in design, which this installation does not carry.
  EXPECT_FALSE(crear(QStringLiteral("REPORTES_3"), QStringLiteral("/etc/passwd"), true));
  // Two entries, the question and the missing design. A refusal of /etc/passwd would be a
  // different, single message, so the path was not looked at.
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.preguntas()[0].texto, QStringLiteral("¿Incluir nombre del cliente?"));
  EXPECT_EQ(mensajes.preguntas()[1].texto,
            QStringLiteral("El diseño arpt1MovimientoCaja_02 no está disponible en esta instalación."));
}

TEST_F(CreadorDiseno, ModuloClaveYDisenoNoDisponible) {
  struct Caso {
    const char* modulo;
    const char* clave;
    const char* mensaje;  // nullptr: none
  };
  // The module is compared exactly: "reportes" is treated as foreign, just like "VENTAS", and gets
  // the extensions message. A nullptr row is a key for which no design is chosen, and the run ends
  // without a word to the user.
  const Caso casos[] = {
      {"VENTAS", "REPORTES_0", "Cargar Reporte desde Extensiones"},
      {"reportes", "REPORTES_0", "Cargar Reporte desde Extensiones"},
      {"REPORTES", "REPORTES_0", "El diseño arpt1NotaES no está disponible en esta instalación."},
      {"REPORTES", "REPORTES_65", "El diseño arpt1ListadoInventario_01_Fecha no está disponible en esta instalación."},
      {"REPORTES", "REPORTES_50", nullptr},
      {"REPORTES", "REPORTES_51", nullptr},
      {"REPORTES", "REPORTES_83", nullptr},
      {"REPORTES", "REPORTES_120", nullptr},
      {"REPORTES", "REPORTES_125", nullptr},
      {"REPORTES", "OTRO", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    MensajesGuionados mensajes;
    OpcionesGuionadas opciones;
    // With an empty template path the built-in design for the key is used.
    EXPECT_FALSE(crear(QString::fromLatin1(c.clave), QString(), false, QString::fromLatin1(c.modulo)));
    // UltimoDiseno stays empty even when the message names a design, since none was made.
    EXPECT_TRUE(ultimo_.isEmpty());
    EXPECT_TRUE(opciones.preguntas().empty());
    if (!c.mensaje) {
      EXPECT_TRUE(mensajes.preguntas().empty());
      continue;
    }
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QString::fromUtf8(c.mensaje));
  }
}

TEST_F(CreadorDiseno, LaFuenteInstaladaDaLaPlantillaYElPais) {
  // Without a source: no template, the application's country.
  app_.Compania_().Pais = QStringLiteral("MX");
  // With no source installed the country comes from the application.
  DatosDisenoReporte d = CreadorDisenoReporte::DatosDe(*reportes_, QStringLiteral("REPORTES_19"));
  EXPECT_TRUE(d.RutaPlantilla_Windows.isEmpty());
  EXPECT_EQ(d.CompaniaPais, QStringLiteral("MX"));
  {
    MensajesGuionados mensajes;
    std::unique_ptr<ReporteGrafico> r;
    // The country is part of the choice: for report 19, MX leads to a design of its own with MX in
    // the name.
    EXPECT_FALSE(CrearDisenoReporte(*reportes_, QStringLiteral("REPORTES"), QStringLiteral("REPORTES_19"), r));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto,
              QStringLiteral("El diseño arpt1_MX_Ventas_FacturaOficina01 no está disponible en esta instalación."));
  }
  QString pedida;
  // The source is shared by the whole process and replaces the default data. It keeps a reference
  // to pedida, which shows the key it was asked for.
  CreadorDisenoReporte::InstalarFuente([&pedida](clsZelReportes&, const QString& clave) {
    pedida = clave;
    DatosDisenoReporte datos;
    // For the same report 19, four columns and the country "ve" now lead to
    // arpt1VentasFacturasLicores. The application still says MX, so the source's country wins.
    datos.DocColumnasFactura = 4;
    datos.CompaniaPais = QStringLiteral("ve");
    // A report marked as not found stops with a message of its own, before any design is chosen.
    if (clave == QLatin1String("REPORTES_7")) datos.encontrada = false;
    return datos;
  });
  {
    MensajesGuionados mensajes;
    std::unique_ptr<ReporteGrafico> r;
    EXPECT_FALSE(CrearDisenoReporte(*reportes_, QStringLiteral("REPORTES"), QStringLiteral("REPORTES_19"), r));
    EXPECT_EQ(pedida, QStringLiteral("REPORTES_19"));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto,
              QStringLiteral("El diseño arpt1VentasFacturasLicores no está disponible en esta instalación."));
    // Clears the earlier message so that the count below starts from zero.
    mensajes.limpiar();
    EXPECT_FALSE(CrearDisenoReporte(*reportes_, QStringLiteral("REPORTES"), QStringLiteral("REPORTES_7"), r));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("El reporte REPORTES_7 no tiene configuración en esta instalación."));
  }
  // Removed before pedida goes out of scope, and so that later tests get the default data again.
  CreadorDisenoReporte::InstalarFuente(nullptr);
}

TEST_F(CreadorDiseno, ConElPermisoSeOfreceRevisarLaConfiguracionYSeReintenta) {
  // The configuration right is read when the service object is made.
  app_.Conceder(20055);
  // The service from SetUp was made without the right, so it has to be built again.
  crearServicio();
  ASSERT_TRUE(reportes_->PermisoConfigReportes());
  const QString ruta = carpetaDatos_ + QStringLiteral("/falta.vrd");
  const QString pregunta = QStringLiteral("Error al intentar cargar plantilla del reporte:\n") + ruta +
                           QStringLiteral("\n¿Desea verificar la configuración del reporte, e intentar de nuevo?");
  struct Caso {
    // The file is never created, so each Yes loads again, fails again and asks once more. The list
    // must therefore end in No, the only answer that stops the loop.
    std::vector<int> respuestas;
    size_t preguntas;
  };
  // No at once; Yes then No; Yes twice then No: one more question each time.
  for (const Caso& c : {Caso{{vb::No}, 1}, Caso{{vb::Yes, vb::No}, 2}, Caso{{vb::Yes, vb::Yes, vb::No}, 3}}) {
    SCOPED_TRACE(c.preguntas);
    MensajesGuionados mensajes;
    for (int r : c.respuestas) mensajes.responder(r);
    EXPECT_FALSE(crear(QStringLiteral("REPORTES_0"), ruta));
    ASSERT_EQ(mensajes.preguntas().size(), c.preguntas);
    // A retry repeats the same question with the same path; the wording does not change after the
    // first failure.
    for (const auto& p : mensajes.preguntas()) {
      EXPECT_EQ(p.texto, pregunta);
      EXPECT_EQ(p.estilo, vb::YesNo | vb::Exclamation);
    }
  }
}

TEST_F(CreadorDiseno, ElLibroFiscalAgrupadoSigueLaUltimaRespuesta) {
  struct Caso {
    qint32 respuesta;
    bool agrupado;
  };
  // The flag is set anew by every question of report 38, whatever an
  // earlier run left.
  const Caso casos[] = {{3, true}, {2, false}, {4, true}, {0, false}, {4, true}, {1, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta);
    MensajesGuionados mensajes;
    OpcionesGuionadas opciones;
    opciones.responder(c.respuesta);
    EXPECT_FALSE(crear(QStringLiteral("REPORTES_38"), QString()));
    // The flag lives in the service, not in the creator, so it can be read after the run although
    // no design came out of it.
    EXPECT_EQ(reportes_->LibroFiscalAgrupado(), c.agrupado);
    // A valid answer names a design (not carried here); no answer, nothing.
    EXPECT_EQ(mensajes.preguntas().size(), c.respuesta ? 1u : 0u);
  }
  // Other reports leave it alone.
  MensajesGuionados mensajes;
  // Set by hand so that a run of report 37 that reset it would show.
  reportes_->LibroFiscalAgrupado(true);
  EXPECT_FALSE(crear(QStringLiteral("REPORTES_37"), QString()));
  EXPECT_TRUE(reportes_->LibroFiscalAgrupado());
}

}  // namespace
