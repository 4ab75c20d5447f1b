#pragma once
// Stand-ins for the request object and the exchange client of the point's
// daily activity: the request writes its records with the request
// document and admits them through a duplicate memory shared by the run's
// days (keyless rows compared whole); the client keeps its progress and
// log lines, scripts the connectivity wait and the answer, and keeps every
// document it was asked to post.
#include <QDate>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "clsRecordset.h"
#include "intercambio/DocumentoSolicitud.h"
#include "intercambio/IClientePredata.h"
#include "intercambio/ISolicitudPredata.h"

// The records already admitted: a name and its key values.
struct MemoriaPredataDePrueba {
  std::vector<std::pair<QString, QStringList>> admitidos;
  bool Tiene(const QString& nombre, const QStringList& claves) const {
    for (const auto& a : admitidos)
      if (a.first == nombre && a.second == claves) return true;
    return false;
  }
};

class ClientePredataDePrueba;

class SolicitudPredataDePrueba : public ISolicitudPredata {
 public:
  SolicitudPredataDePrueba(ClientePredataDePrueba& cliente, MemoriaPredataDePrueba& memoria, const QDate& dia)
      : cliente_(cliente), memoria_(memoria) {
    EncabezadoSolicitud e;
    e.fecha = dia;
    e.lote = -1;
    e.funcion = QStringLiteral("SubirPredataDiario");
    doc_.IniciarDocumento(e);
  }
  pugi::xml_node NodoPreData() override { return doc_.Predata(); }
  bool XMLAgregarRegistro(pugi::xml_node padre, clsRecordset& rs, const QString& nombre,
                          const OpcionesRegistro& o) override {
    if (!doc_.AgregarRegistro(padre, rs, nombre, o)) return false;
    pugi::xml_node e = padre.last_child();
    if (o.ForzarCampoInstanciaDB || e.attribute("TieneAutoIncremento")) return true;
    QStringList claves, todo;
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
      todo << QString::fromUtf8(c.text().get());
      if (QString::fromUtf8(c.attribute("EsClave").value()) == QLatin1String("true"))
        claves << QString::fromUtf8(c.text().get());
    }
    if (claves.isEmpty()) claves = todo;
    if (memoria_.Tiene(nombre, claves)) {
      padre.remove_child(e);
      return true;
    }
    memoria_.admitidos.emplace_back(nombre, claves);
    return true;
  }
  bool VerificarElementoDuplicadoOK(const QString& tabla, const QString& valorClave) override {
    return !memoria_.Tiene(tabla, {valorClave});
  }
  bool ProcesarConsulta(bool& HayMas, QDate& HayMasFecha) override;
  QString UC() const override { return QStringLiteral("actividad de la solicitud"); }

 private:
  ClientePredataDePrueba& cliente_;
  MemoriaPredataDePrueba& memoria_;
  DocumentoSolicitud doc_;
};

class ClientePredataDePrueba : public IClientePredata {
 public:
  // What happened, in order: "fecha:", "evento:", "uc:" and "post" lines.
  QStringList sucesos;
  std::vector<QByteArray> enviados;
  bool conexion = true;
  bool respuesta = true;
  bool hayMas = false;
  QDate hayMasFecha;
  MemoriaPredataDePrueba memoria;

  void NotificarFecha(const QDate& dia) override { sucesos << QStringLiteral("fecha:") + dia.toString(Qt::ISODate); }
  void NotificarEvento(const QString& t) override { sucesos << QStringLiteral("evento:") + t; }
  void AgregarUC(const QString& t) override { sucesos << QStringLiteral("uc:") + t; }
  bool EsperarConexion() override { return conexion; }
  void CederControl() override {}
  std::unique_ptr<ISolicitudPredata> NuevaSolicitudPredata(const QDate& dia) override {
    return std::make_unique<SolicitudPredataDePrueba>(*this, memoria, dia);
  }
  QString TextoMascaraFechaCorta(const QDate& dia) const override { return dia.toString(QStringLiteral("dd/MM/yyyy")); }
  QString TextoFechaSistema(const QDate& dia) const override { return dia.toString(QStringLiteral("d/M/yyyy")); }
};

inline bool SolicitudPredataDePrueba::ProcesarConsulta(bool& HayMas, QDate& HayMasFecha) {
  cliente_.sucesos << QStringLiteral("post");
  cliente_.enviados.push_back(doc_.Texto());
  HayMas = cliente_.hayMas;
  HayMasFecha = cliente_.hayMasFecha;
  return cliente_.respuesta;
}
