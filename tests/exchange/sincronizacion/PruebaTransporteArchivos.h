#pragma once
// Transport and count files on each engine: a fresh database made from the
// shipped scripts, the station's own connection (on MariaDB under a daily
// login the program creates), the session's user ALMACEN, scripted message
// boxes, and the files and packages of a test in a folder of its own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "EstacionEnHilo.h"
#include "MensajesGuionados.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsPaqueteTransporte.h"

class PruebaTransporteArchivos : public PruebaConEsquema {
 protected:
  static inline const QString kGuid = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");

  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The daily login gets its rights on the tables there are when it is
    // made.
    tablasDePrueba();
    if (HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("transp"), conexion_, error))
        << error.toStdString();
    local_.Conexion(conexion_);
    usuarioAnterior_ = UsuarioActual::nombre();
    UsuarioActual::establecer(QStringLiteral("ALMACEN"));
  }
  void TearDown() override {
    UsuarioActual::establecer(usuarioAnterior_);
    local_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  // Tables of the test's own, made before the station's login.
  virtual void tablasDePrueba() {}

  // A transport document of that class and instance around the content.
  static QByteArray documento(const QString& clase, const QString& instancia, const QString& contenido) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TransporteVelmoraSystems><Meta><Clase>") +
            clase + QStringLiteral("</Clase><Instancia>") + instancia +
            QStringLiteral("</Instancia><Version>1</Version></Meta><Contenido>") + contenido +
            QStringLiteral("</Contenido></TransporteVelmoraSystems>"))
        .toUtf8();
  }
  // A count line as the device writes it.
  static QString renglon(const QString& item, const QString& cuenta, const QString& deposito = QStringLiteral("PRINCIPAL"),
                         const QString& unidad = QStringLiteral("UND")) {
    return QStringLiteral("<Renglon><Item>") + item + QStringLiteral("</Item><Deposito>") + deposito +
           QStringLiteral("</Deposito><Area>A1</Area><Unidad>") + unidad + QStringLiteral("</Unidad><Cuenta>") +
           cuenta + QStringLiteral("</Cuenta></Renglon>");
  }
  static QByteArray conteo(const QStringList& renglones, const QString& instancia = kGuid) {
    return documento(QStringLiteral("ConteoArticulos"), instancia,
                     QStringLiteral("<Conteos>") + renglones.join(QString()) + QStringLiteral("</Conteos>"));
  }

  // The bytes as a file of the test's folder; its path.
  QString archivo(const QByteArray& datos, const QString& nombre = QStringLiteral("transporte.xml")) {
    const QString ruta = dir_.filePath(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(datos);
    return ruta;
  }
  // The document packed as the writer packs it; the package's path.
  QString paquete(const QByteArray& datos, const QString& nombre = QStringLiteral("conteo.velpak")) {
    clsPaqueteTransporte p;
    QFile f(p.RutaTemporal());
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(datos);
    f.close();
    p.RutaZip(dir_.filePath(nombre));
    EXPECT_TRUE(p.Empaquetar(false));
    return p.RutaZip();
  }

  void sql(const QString& s, const QVariantList& p = {}) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : p) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // The register's rows as "Clase|Instancia|AbiertoPor|PermitirReaplicar".
  QStringList registro() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral(
        "SELECT Clase, Instancia, AbiertoPor, PermitirReaplicar FROM ArchivosTransporteXML ORDER BY idArchivo")));
    while (q.next())
      r << q.value(0).toString() + u'|' + q.value(1).toString() + u'|' +
               (q.value(2).isNull() ? QStringLiteral("<null>") : q.value(2).toString()) + u'|' +
               QString::number(q.value(3).toInt());
    return r;
  }
  // Opens another connection of the station (for a thread of its own).
  AbridorConexion otraEstacion() {
    return [this](QSqlDatabase& c) {
      QString nombre, error;
      return estacion_.Conectar(c, nombre, error);
    };
  }

  EntornoTemporal entorno_;
  QTemporaryDir dir_;
  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB local_;
  MensajesGuionados mensajes_;
  QString usuarioAnterior_;
};
