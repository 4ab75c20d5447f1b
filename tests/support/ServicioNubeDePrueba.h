#pragma once
// A stand-in of the web and cloud exchange service on loopback over TLS
// (ServidorHTTPDePrueba with a certificate of its own): it reads every
// request a point posts to "reportar/velmora.aspx", unpacking the zipped
// envelope ("binario") when the point sent one, checks the document, its
// header and its check value `clave`, records what it was sent and answers
// with the next scripted answer (status, body, or no answer at all), or the
// default one. Strict, it behaves as the service does with what it cannot
// read: a request that is not a request document after one envelope, or
// whose check value fails, is refused ("respuesta" 0) whatever the script
// says; it keeps the lots it read and answers the question whether it has a
// lot with its word that it does. Builders give the answers' documents: any
// answer type and result, with paging, session and extra content, and the
// content of an offline package. Header only; the test program links
// Qt6::Network, OpenSSL::Crypto and libzip.
#include <zip.h>

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <optional>

#include <pugixml.hpp>

#include "CertificadoDePrueba.h"
#include "ServidorHTTPDePrueba.h"
#include "cifrado/clsEncriptor.h"
#include "intercambio/DocumentoSolicitud.h"
#include "intercambio/EncabezadoSolicitud.h"

class ServicioNubeDePrueba {
 public:
  // One answer of the script.
  struct Guion {
    int estado = 200;
    QByteArray cuerpo;
    QByteArray tipo = "text/xml; charset=utf-8";
    bool mudo = false;
  };
  // One request as the stand-in read it.
  struct Recibida {
    QByteArray ruta;
    QByteArray metodo;
    QByteArray tipoContenido;
    QByteArray cuerpo;  // as it came
    bool enSobre = false;  // it came zipped in the envelope
    QByteArray xml;  // the request document (unpacked)
    bool documentoOK = false;  // well formed, root reportevelmora, header, predata, contenido in order
    QMap<QString, QString> encabezado;  // the header's elements by name
    QStringList ordenEncabezado;
    bool claveOK = false;  // `clave` deciphers to the header's own words
    QString textoClave;  // what it deciphered to
    QString error;  // why the document or its check value failed
    bool rechazada = false;  // strict: refused for what it could not read
    QString Funcion() const { return encabezado.value(QStringLiteral("funcion")); }
    qint32 Lote() const { return encabezado.value(QStringLiteral("lote")).toInt(); }
    bool Leida() const { return documentoOK && claveOK; }
  };

  ServicioNubeDePrueba() : cert_(CertificadoDePrueba::Crear()), servidor_(cert_.certificado, cert_.clave) {
    servidor_.atenderCon([this](const ServidorHTTPDePrueba::Peticion& p) { return atender(p); });
  }

  // "https://127.0.0.1:<port>" (the certificate names 127.0.0.1).
  QString Servidor() const { return QStringLiteral("https://127.0.0.1"); }
  qint32 Puerto() const { return servidor_.puerto(); }
  const CertificadoDePrueba& Certificado() const { return cert_; }

  // The company selected at the point, which enters the check value.
  QString companiaEsperada = QStringLiteral("DEF");
  bool estricto = false;
  // Called with every request once read, before it is answered.
  std::function<void(const Recibida&)> alRecibir;
  // How many times each lot's upload was read (a request document after one
  // envelope, its check value right).
  const QMap<qint32, int>& LotesLeidos() const { return lotesLeidos_; }
  // From the next connection on, the service presents a new certificate of
  // its own, which nobody trusts yet (a renewed certificate).
  void RenovarCertificado() {
    cert_ = CertificadoDePrueba::Crear();
    servidor_.cambiarCertificado(cert_.certificado, cert_.clave);
  }
  // Answered when the script has run out.
  Guion predeterminada = Guion{200, Respuesta(1, QStringLiteral("0"))};

  void Encolar(const Guion& g) { guion_.append(g); }
  void Encolar(int estado, const QByteArray& cuerpo) { guion_.append(Guion{estado, cuerpo}); }
  qsizetype Pendientes() const { return guion_.size(); }
  void VaciarGuion() { guion_.clear(); }
  const QList<Recibida>& Recibidas() const { return recibidas_; }

  // An answer document: meta with its result and type, the version the
  // service offers, paging and session when given, then `contenido` extra.
  struct Pagina {
    bool hayMas = false;
    QDate fecha;
    QString codigo;
    qint32 restantes = 0;
  };
  static QByteArray Respuesta(qint64 codigo, const QString& tipo, const QString& sesion = QString(),
                              const QByteArray& contenido = QByteArray(), const std::optional<Pagina>& pagina = {},
                              const QStringList& mensajes = {}) {
    QByteArray m = "<respuesta>" + QByteArray::number(codigo) + "</respuesta><tipo>" + esc(tipo) +
                   "</tipo><Major>0</Major><Minor>0</Minor><Revision>0</Revision><Ruta></Ruta><Servidor></Servidor>"
                   "<MD5Hash></MD5Hash>";
    if (!sesion.isEmpty()) m += "<sesion>" + esc(sesion) + "</sesion>";
    if (pagina) {
      m += "<hayMas>" + QByteArray(pagina->hayMas ? "1" : "0") + "</hayMas>";
      if (pagina->fecha.isValid())
        m += "<diaHayMas>" + pagina->fecha.toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + "T00:00:00</diaHayMas>";
      m += "<hayMasCodigo>" + esc(pagina->codigo) + "</hayMasCodigo><elementosRestantes>" +
           QByteArray::number(pagina->restantes) + "</elementosRestantes>";
    }
    if (!mensajes.isEmpty()) {
      m += "<mensajeserror>";
      for (const QString& t : mensajes) m += "<mensaje>" + esc(t) + "</mensaje>";
      m += "</mensajeserror>";
    }
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><respuestavelmora><meta>" + m + "</meta><contenido>" + contenido +
           "</contenido></respuestavelmora>";
  }
  // The service's word that it has lot `lote` already.
  static QByteArray LoteYaRecibido(qint64 lote) {
    QByteArray b = Respuesta(1, QStringLiteral("1002"));
    return b.replace("</meta>", "</meta><Enviado>1</Enviado><Lote>" + QByteArray::number(lote) + "</Lote>");
  }
  // The content of an offline package for a point, with its own id.
  static QByteArray Paquete(qint64 codigo, const QString& tipo, const QString& compania, const QString& sede,
                            const QString& inventario, const QString& instanciaDB, const QString& guid,
                            const QByteArray& contenido = QByteArray()) {
    QByteArray r = Respuesta(codigo, tipo, QString(), contenido);
    const QByteArray punto = "<punto><Compania>" + esc(compania) + "</Compania><Sede>" + esc(sede) + "</Sede><Inv>" +
                             esc(inventario) + "</Inv><InstanciaDB>" + esc(instanciaDB) + "</InstanciaDB></punto><guid>" +
                             esc(guid) + "</guid>";
    r.replace("</meta>", punto + "</meta>");
    return r;
  }

  // An address that never resolves (the reserved ".invalid" domain).
  static QString ServidorInexistente() { return QStringLiteral("https://servicio.velmora.invalid"); }
  // A loopback port nobody listens on.
  static qint32 PuertoCerrado() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const qint32 p = s.serverPort();
    s.close();
    return p;
  }

  // The stand-in's certificate trusted by this process while it lives.
  class Confianza {
   public:
    explicit Confianza(const ServicioNubeDePrueba& s) : original_(QSslConfiguration::defaultConfiguration()) {
      QSslConfiguration c = original_;
      c.addCaCertificate(s.Certificado().certificado);
      QSslConfiguration::setDefaultConfiguration(c);
    }
    ~Confianza() { QSslConfiguration::setDefaultConfiguration(original_); }

   private:
    QSslConfiguration original_;
  };

  // The zip's only entry (the envelope's content); empty when it is none.
  static QByteArray DesempacarZip(const QByteArray& zip) {
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* src = zip_source_buffer_create(zip.constData(), static_cast<zip_uint64_t>(zip.size()), 0, &e);
    if (!src) return {};
    zip_t* z = zip_open_from_source(src, ZIP_RDONLY, &e);
    if (!z) {
      zip_source_free(src);
      return {};
    }
    QByteArray r;
    if (zip_get_num_entries(z, 0) == 1) {
      zip_stat_t st;
      if (zip_stat_index(z, 0, 0, &st) == 0 && st.size < (1u << 28)) {
        if (zip_file_t* f = zip_fopen_index(z, 0, 0)) {
          r.resize(static_cast<qsizetype>(st.size));
          if (zip_fread(f, r.data(), st.size) != static_cast<zip_int64_t>(st.size)) r.clear();
          zip_fclose(f);
        }
      }
    }
    zip_close(z);
    return r;
  }

 private:
  static QByteArray esc(const QString& t) {
    return t.toHtmlEscaped().toUtf8();
  }

  ServidorHTTPDePrueba::Respuesta atender(const ServidorHTTPDePrueba::Peticion& p) {
    Recibida r;
    r.ruta = p.ruta;
    r.metodo = p.metodo;
    r.tipoContenido = p.encabezados.value("content-type");
    r.cuerpo = p.cuerpo;
    leer(r);
    if (r.Leida() && r.Funcion() == QLatin1String("ACL_SubirLote_Inventario")) ++lotesLeidos_[r.Lote()];
    std::optional<Guion> propia;
    if (estricto && !r.Leida()) {
      r.rechazada = true;
      propia = Guion{200, Respuesta(0, QStringLiteral("0"))};
    } else if (estricto && r.Funcion() == QLatin1String("ACL_LoteDisponible_Inventario") &&
               lotesLeidos_.contains(r.Lote())) {
      propia = Guion{200, LoteYaRecibido(r.Lote())};
    }
    recibidas_.append(r);
    if (alRecibir) alRecibir(r);
    const Guion g = propia ? *propia : guion_.isEmpty() ? predeterminada : guion_.takeFirst();
    ServidorHTTPDePrueba::Respuesta s;
    s.estado = g.estado;
    s.cuerpo = g.cuerpo;
    s.tipo = g.tipo;
    s.mudo = g.mudo;
    return s;
  }

  void leer(Recibida& r) const {
    pugi::xml_document d;
    if (!d.load_buffer(r.cuerpo.constData(), static_cast<size_t>(r.cuerpo.size()))) {
      r.error = QStringLiteral("body is not XML");
      return;
    }
    r.xml = r.cuerpo;
    pugi::xml_node raiz = d.document_element();
    if (std::string_view(raiz.name()) == "binario") {
      r.enSobre = true;
      QByteArray zip;
      for (pugi::xml_node pz = raiz.child("p"); pz; pz = pz.next_sibling("p"))
        zip += QByteArray::fromBase64(QByteArray(pz.text().get()));
      if (QByteArray::number(zip.size()) != QByteArray(raiz.attribute("t").value()) &&
          QByteArray::number(zip.size()) != QByteArray(raiz.child_value("t"))) {
        r.error = QStringLiteral("envelope size does not match");
        return;
      }
      r.xml = DesempacarZip(zip);
      d.reset();
      if (r.xml.isEmpty() || !d.load_buffer(r.xml.constData(), static_cast<size_t>(r.xml.size()))) {
        r.error = QStringLiteral("envelope content is not XML");
        return;
      }
      raiz = d.document_element();
    }
    QStringList partes;
    for (pugi::xml_node h = raiz.first_child(); h; h = h.next_sibling()) partes << QString::fromUtf8(h.name());
    if (std::string_view(raiz.name()) != "reportevelmora" ||
        partes != QStringList({"encabezado", "predata", "contenido"})) {
      r.error = QStringLiteral("not a request document: ") + partes.join(u',');
      return;
    }
    r.documentoOK = true;
    for (pugi::xml_node h = raiz.child("encabezado").first_child(); h; h = h.next_sibling()) {
      r.ordenEncabezado << QString::fromUtf8(h.name());
      r.encabezado[QString::fromUtf8(h.name())] = QString::fromUtf8(h.text().get());
    }
    EncabezadoSolicitud e;
    const auto v = [&r](const char* n) { return r.encabezado.value(QString::fromLatin1(n)); };
    e.funcion = v("funcion");
    e.companiaActual = companiaEsperada;
    e.fecha = QDate::fromString(v("fecha"), QStringLiteral("yyyyMMdd"));
    e.instanciaDB = v("instanciadb");
    e.major = static_cast<qint16>(v("major").toInt());
    e.minor = static_cast<qint16>(v("minor").toInt());
    e.revision = static_cast<qint16>(v("revision").toInt());
    e.versionDB = v("db").toInt();
    e.sesion = v("sesion");
    QString cifrado = v("clave");
    bool exito = false;
    r.textoClave = clsEncriptor().Decrypt(cifrado, exito);
    r.claveOK = exito && e.fecha.isValid() && r.textoClave == DocumentoSolicitud::TextoClave(e);
    if (!r.claveOK) r.error = QStringLiteral("check value: ") + r.textoClave;
  }

  CertificadoDePrueba cert_;
  ServidorHTTPDePrueba servidor_;
  QList<Guion> guion_;
  QList<Recibida> recibidas_;
  QMap<qint32, int> lotesLeidos_;
};
