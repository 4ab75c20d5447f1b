#pragma once
// A fresh database of each engine made from the shipped scripts, whose
// fixtures the test writes through the administrator's connection, and the
// exchange client of a point (company, branch and inventory DEF) on the
// station's own connection (on MariaDB under a daily login the program
// creates), posting to the stand-in of the cloud service over
// TLS, with a scripted answer processing, a fixed server clock (yesterday is
// 2024-03-05) and a security service that records every event written.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "IRelojServidor.h"
#include "EsquemaDePrueba.h"
#include "../punto/PruebaPunto.h"
#include "ServicioNubeDePrueba.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/ProcesadorRespuestaVWEB.h"
#include "intercambio/clsConexionVWEB.h"

inline const QDate kAyer(2024, 3, 5);

// The server's clock, stopped in the morning of the day after kAyer.
class RelojFijo : public IRelojServidor {
 public:
  QDateTime ahora = QDateTime(kAyer.addDays(1), QTime(9, 30));
  QDateTime FechaHoraServidor(clsDB&, bool) override { return ahora; }
};

// The events written, as the event log would get them.
class SeguridadEventos : public ServiciosSeguridad {
 public:
  struct Evento {
    qint32 tipo;
    QString codigo;
    QString descripcion;
    qint32 peligrosidad;
    bool conBase;
  };
  std::vector<Evento> eventos;
  bool RegistrarEvento(qint32 tipo, const QString& codigo, const QString& descripcion, qint32, const QString&,
                       qint32 peligrosidad, clsDB* db, const QString&) override {
    eventos.push_back({tipo, codigo, descripcion, peligrosidad, db != nullptr});
    return true;
  }
  // "RBVOK Fecha: 05/03/2024" for each event.
  QStringList Resumen() const {
    QStringList r;
    for (const Evento& e : eventos) r << e.codigo + u' ' + e.descripcion;
    return r;
  }
};

// The answer processing as a script: each answer gets the next result
// (the last one again once the script has run out); `alProcesar` runs
// while the answer is being applied, as another station would write then.
class ProcesadorDias : public ProcesadorRespuestaVWEB {
 public:
  struct Paso {
    bool ok = true;
    bool hayMas = false;
    QDate dia;
  };
  std::deque<Paso> guion;
  Paso siempre;
  std::function<void()> alProcesar;
  int procesadas = 0;

  ResultadoRespuestaVWEB Procesar(const SolicitudRespuestaVWEB&) override {
    ++procesadas;
    if (alProcesar) alProcesar();
    Paso p = siempre;
    if (!guion.empty()) {
      p = guion.front();
      guion.pop_front();
    }
    ResultadoRespuestaVWEB r;
    r.xmlOK = true;
    r.resultadoTransaccion = p.ok;
    r.hayMas = p.hayMas;
    r.diaHayMas = p.dia;
    return r;
  }
};

class PruebaReportes : public PruebaPunto {
 protected:
  PruebaReportes() : PruebaPunto(QStringLiteral("reportes")) {}

  void SetUp() override {
    PruebaPunto::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<IRelojServidor>(&reloj_);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    servicio_ = std::make_unique<ServicioNubeDePrueba>();
    confianza_ = std::make_unique<ServicioNubeDePrueba::Confianza>(*servicio_);
    ContextoConexionVWEB c;
    c.compania = c.sede = c.inventario = QStringLiteral("DEF");
    c.companiaActual = QStringLiteral("DEF");
    c.instanciaDB = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    c.archivoLog = carpeta_.filePath(QStringLiteral("VelmoraCloud_Log.txt"));
    cliente_ = std::make_unique<clsConexionVWEB>(punto_, c);
    cliente_->setServidor(servicio_->Servidor());
    cliente_->setPuerto(servicio_->Puerto());
    cliente_->EstablecerProcesador(&procesador_);
    QObject::connect(cliente_.get(), &clsConexionVWEB::NuevoEventoString,
                     [this](const QString& t) { avisos_ << t; });
  }
  void TearDown() override {
    cliente_.reset();
    confianza_.reset();
    servicio_.reset();
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PrestarServicio<IRelojServidor>(nullptr);
    PruebaPunto::TearDown();
  }

  // An item with its unit, its unit in each of the two inventories and a
  // stock row in each.
  void item(const QString& i, const QString& descripcion = QString()) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento) VALUES (?, ?, 'DEF', 'DEF')"),
        {i, descripcion.isEmpty() ? i : descripcion});
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES (?, 'DEF')"), {i});
    for (const char* inv : {"DEF", "OTRO"}) {
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES (?, ?, 'DEF')"),
          {QString::fromLatin1(inv), i});
      sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) VALUES "
                         "(?, 'DEF', ?, 'DEF', 'DEF', 1)"),
          {QString::fromLatin1(inv), i});
    }
  }
  // A second inventory and a second branch that uses it.
  void otroPunto() {
    sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('OTRO', 'x')"));
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('DEF', 'S2', 'OTRO')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('OTRO', 'DEF', 'x')"));
  }
  QVariant valor(const QString& s, const QVariantList& p = {}) {
    QSqlQuery q(db());
    q.prepare(s);
    for (const QVariant& v : p) q.addBindValue(v);
    EXPECT_TRUE(q.exec() && q.next()) << s.toStdString();
    return q.value(0);
  }

  // What the stand-in received: the function and header date of each
  // request ("RecibirVentas 20240305").
  QStringList recibidas(qsizetype desde = 0, qsizetype hasta = -1) const {
    QStringList r;
    const auto& l = servicio_->Recibidas();
    for (qsizetype i = desde; i < (hasta < 0 ? l.size() : hasta); ++i)
      r << l[i].Funcion() + u' ' + l[i].encabezado.value(QStringLiteral("fecha"));
    return r;
  }
  // The content of a request received, one line per element: its path
  // under the content and its text ("totales/Neto=12,5"); an element
  // without children gives its line even when empty.
  static QStringList contenido(const ServicioNubeDePrueba::Recibida& r) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_buffer(r.xml.constData(), static_cast<size_t>(r.xml.size())));
    QStringList l;
    std::function<void(pugi::xml_node, const QString&)> recorrer = [&](pugi::xml_node n, const QString& ruta) {
      for (pugi::xml_node h = n.first_child(); h; h = h.next_sibling()) {
        if (h.type() != pugi::node_element) continue;
        const QString camino = ruta + QString::fromUtf8(h.name());
        if (h.find_child([](pugi::xml_node x) { return x.type() == pugi::node_element; }))
          recorrer(h, camino + u'/');
        else
          l << camino + u'=' + QString::fromUtf8(h.text().get());
      }
    };
    recorrer(d.document_element().child("contenido"), QString());
    return l;
  }
  // A table of the schema dropped, whatever refers to it.
  void quitarTabla(const QString& tabla) {
    if (motor() == MotorPrueba::MariaDB) sql(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    sql(QStringLiteral("DROP TABLE ") + tabla);
    if (motor() == MotorPrueba::MariaDB) sql(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
  }
  // The records of a request's predata as "Nombre:key values".
  static QStringList registros(const ServicioNubeDePrueba::Recibida& r) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_buffer(r.xml.constData(), static_cast<size_t>(r.xml.size())));
    QStringList l;
    for (pugi::xml_node e = d.document_element().child("predata").child("Elemento"); e;
         e = e.next_sibling("Elemento")) {
      QStringList claves;
      for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling())
        if (QString::fromUtf8(c.attribute("EsClave").value()) == QLatin1String("true"))
          claves << QString::fromUtf8(c.text().get());
      l << QString::fromUtf8(e.attribute("Nombre").value()) + u':' + claves.join(u',');
    }
    return l;
  }
  QString registro() const {
    QFile f(carpeta_.filePath(QStringLiteral("VelmoraCloud_Log.txt")));
    // The log is written in the program's single-byte form.
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
  }

  QTemporaryDir carpeta_;
  RelojFijo reloj_;
  SeguridadEventos seguridad_;
  ProcesadorDias procesador_;
  std::unique_ptr<ServicioNubeDePrueba> servicio_;
  std::unique_ptr<ServicioNubeDePrueba::Confianza> confianza_;
  std::unique_ptr<clsConexionVWEB> cliente_;
  QStringList avisos_;
};
