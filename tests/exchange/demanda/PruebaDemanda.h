#pragma once
// An exchange client of the point DEF/DEF/DEF on a fresh database of each
// engine (its own connection: on MariaDB under a daily login the program
// creates), posting to the stand-in of the service over TLS, with an answer
// processing that plays a script of pages. The fixture's rows go through
// the administrator's connection.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <deque>
#include <functional>
#include <memory>

#include <pugixml.hpp>

#include "EsquemaDePrueba.h"
#include "../punto/PruebaPunto.h"
#include "MensajesGuionados.h"
#include "ServicioNubeDePrueba.h"
#include "clsDB.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/ProcesadorRespuestaVWEB.h"
#include "intercambio/clsConexionVWEB.h"

// The answer processing as a script of pages: each answer takes the next
// result (a performed transaction with nothing more once the script has
// run out) and records the goods lines it was handed.
class ProcesadorPaginas : public ProcesadorRespuestaVWEB {
 public:
  static ResultadoRespuestaVWEB Pagina(bool ok = true, bool hayMas = false, const QString& codigo = QString(),
                                       qint32 restantes = 0) {
    ResultadoRespuestaVWEB r;
    r.xmlOK = ok;
    r.resultadoTransaccion = ok;
    r.hayMas = hayMas;
    r.hayMasCodigo = codigo;
    r.elementosRestantes = restantes;
    return r;
  }
  ResultadoRespuestaVWEB Procesar(const SolicitudRespuestaVWEB& s) override {
    renglones.push_back(s.renglones);
    if (alProcesar) alProcesar(static_cast<int>(renglones.size()));
    if (guion.empty()) return Pagina();
    const ResultadoRespuestaVWEB r = guion.front();
    guion.pop_front();
    return r;
  }
  std::deque<ResultadoRespuestaVWEB> guion;
  std::vector<clsRenglonESInventario*> renglones;
  // Runs with the number of the answer (1 for the first) before its result.
  std::function<void(int)> alProcesar;
};

class PruebaDemanda : public PruebaPunto {
 protected:
  PruebaDemanda() : PruebaPunto(QStringLiteral("demanda")) {}

  void SetUp() override {
    PruebaPunto::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    servicio_ = std::make_unique<ServicioNubeDePrueba>();
    confianza_ = std::make_unique<ServicioNubeDePrueba::Confianza>(*servicio_);
    cliente_ = nuevoCliente();
    cliente_->setServidor(servicio_->Servidor());
    cliente_->setPuerto(servicio_->Puerto());
    QObject::connect(cliente_.get(), &clsConexionVWEB::NuevoEventoString,
                     [this](const QString& e) { eventos_ << e; });
  }
  void TearDown() override {
    cliente_.reset();
    confianza_.reset();
    servicio_.reset();
    PruebaPunto::TearDown();
  }

  std::unique_ptr<clsConexionVWEB> nuevoCliente() {
    ContextoConexionVWEB c;
    c.compania = c.sede = c.inventario = c.companiaActual = QStringLiteral("DEF");
    c.instanciaDB = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    c.major = 3;
    c.minor = 2;
    c.revision = 115;
    c.archivoLog = log_.filePath(QStringLiteral("VelmoraCloud_Log.txt"));
    auto cliente = std::make_unique<clsConexionVWEB>(punto_, c);
    cliente->EstablecerProcesador(&procesador_);
    return cliente;
  }
  QStringList columna(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    QStringList r;
    while (q.next()) r << q.value(0).toString();
    return r;
  }
  void item(const QString& i) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento) VALUES (?, ?, 'DEF', 'DEF')"),
        {i, i});
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES (?, 'DEF')"), {i});
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', ?, 'DEF')"), {i});
  }

  // The requests the stand-in received with function `funcion`.
  QList<ServicioNubeDePrueba::Recibida> recibidas(const QString& funcion) const {
    QList<ServicioNubeDePrueba::Recibida> r;
    for (const auto& x : servicio_->Recibidas())
      if (x.Funcion() == funcion) r << x;
    return r;
  }
  // The text of a node below the request's content node (an XPath).
  static QString valor(const ServicioNubeDePrueba::Recibida& r, const char* ruta) {
    pugi::xml_document d;
    if (!d.load_buffer(r.xml.constData(), static_cast<size_t>(r.xml.size()))) return QStringLiteral("<no XML>");
    const pugi::xpath_node n = d.document_element().child("contenido").select_node(ruta);
    if (!n) return QStringLiteral("<none>");
    return QString::fromUtf8(n.node().text().get());
  }
  // The names of the content node's children, in order.
  static QStringList hijos(const ServicioNubeDePrueba::Recibida& r, const char* ruta = ".") {
    pugi::xml_document d;
    QStringList x;
    if (!d.load_buffer(r.xml.constData(), static_cast<size_t>(r.xml.size()))) return x;
    const pugi::xpath_node n = d.document_element().child("contenido").select_node(ruta);
    for (pugi::xml_node h = n.node().first_child(); h; h = h.next_sibling()) x << QString::fromUtf8(h.name());
    return x;
  }

  QTemporaryDir log_;
  std::unique_ptr<ServicioNubeDePrueba> servicio_;
  std::unique_ptr<ServicioNubeDePrueba::Confianza> confianza_;
  ProcesadorPaginas procesador_;
  MensajesGuionados mensajes_;
  std::unique_ptr<clsConexionVWEB> cliente_;
  QStringList eventos_;
};
