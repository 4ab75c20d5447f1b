#include "registro/ConsultasBusquedaFichas.h"

#include <QtDebug>

#include "clsSQLSyntaxEngine.h"
#include "fichas/TextosFichas.h"
#include "textocompleto/clsFTS.h"

namespace {
// Caption numbers of the look-up columns.
enum Caption : int {
  kUsuario = 35003,
  kCodigo = 35008,
  kDescripcion = 35016,
  kTelefonos = 35026,
  kDiasCredito = 35030,
  kMarca = 35040,
  kDepartamento = 35042,
  kCostoActual = 35050,
  kFecha = 35062,
  kFactorCambio = 35084,
  kMoneda = 35097,
  kSimbolo = 35098,
  kNombre = 35105,
  kGrupo = 35106,
  kLista = 35108,
  kPrecio = 35110,
  kDescripcionSinAcento = 35117,
  kMas = 35131,
  kMonto = 35157,
  kProveedor = 35162,
  kDocumento = 35168,
  kNombreCorto = 35333,
  kVendedor = 36841,
  kIngreso = 36859,
};

// A condition that no row meets: what a look-up runs when a value it was
// given cannot be written safely.
const QString kNingunaFila = QStringLiteral("1 = 0");

QString unir(const QStringList& partes) { return partes.join(QStringLiteral(", ")); }

// " WHERE a AND b", or nothing without conditions.
QString donde(const QStringList& condiciones) {
  QStringList c;
  for (const QString& x : condiciones)
    if (!x.isEmpty()) c << x;
  return c.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c.join(QStringLiteral(" AND "));
}
}  // namespace

// One call's view of the arguments.
struct ConsultasBusquedaFichas::Busqueda {
  ServiciosRegistroFichas::BusquedaFicha& b;
  bool hayTexto = false;
  // The ranked full-text rows to join, when the full-text form is used.
  QString rangoFTS;
};

ConsultasBusquedaFichas::ConsultasBusquedaFichas(const clsSQLSyntaxEngine& sintaxis, Entorno entorno)
    : s_(sintaxis), e_(std::move(entorno)) {}

QString ConsultasBusquedaFichas::caption(int id) const { return s_.nC(TextosFichas::texto(id)); }

QString ConsultasBusquedaFichas::alias(const QString& texto) const { return s_.nC(texto); }

QString ConsultasBusquedaFichas::condicionBusqueda(const Busqueda& q, const QStringList& columnas,
                                                   bool exactaEstrecha) const {
  const QString& texto = q.b.texto;
  const bool exacta = q.b.coincidenciaExacta;
  QStringList partes;
  for (const QString& c : (exacta && exactaEstrecha) ? columnas.mid(0, 1) : columnas)
    partes << (exacta ? c + QStringLiteral(" = ") + s_.Strg(texto) : s_.CondicionLike(c, texto));
  return u'(' + partes.join(QStringLiteral(" OR ")) + u')';
}

QString ConsultasBusquedaFichas::CadenaBusquedaFicha(ServiciosRegistroFichas::BusquedaFicha& b) const {
  Busqueda q{b, !b.texto.isEmpty(), {}};
  const auto formato = [&b](const char* f) { b.patronColumnas = QString::fromLatin1(f); };

  // The full-text form is for the customers and the items, and only when
  // the caller allows it, something was typed and it is not an exact match.
  const bool tablaFTS = b.ficha == 0 || b.ficha == 2 || b.ficha == 27 || b.ficha == 56 || b.ficha == 84;
  if (tablaFTS && q.hayTexto && b.textoCompleto && !b.coincidenciaExacta && e_.fts && e_.fts->InstaladoOK()) {
    bool vacia = true;
    const bool esCliente = b.ficha == 0;
    const QStringList columnasMS =
        esCliente ? QStringList{QStringLiteral("idCliente"), QStringLiteral("Descripcion"),
                                QStringLiteral("Representante"), QStringLiteral("Direccion"), QStringLiteral("RIF"),
                                QStringLiteral("Telefonos"), QStringLiteral("Observaciones"), QStringLiteral("email")}
                  : QStringList{QStringLiteral("Descripcion"), QStringLiteral("Descripcion2"),
                                QStringLiteral("ReferenciaFabrica"), QStringLiteral("idMarca"),
                                QStringLiteral("idDepartamento")};
    const QString rango = e_.fts->TablaRangoFTS(esCliente ? QStringLiteral("Clientes") : QStringLiteral("Items"),
                                                b.texto, vacia, true, columnasMS);
    if (!vacia) q.rangoFTS = rango;
  }

  switch (b.ficha) {
    case 0:
      formato(kFormatoUno);
      return clientes(q);
    case 1:
      formato(kFormatoDos);
      return proveedores(q);
    case 2:
    case 27:
    case 56:
    case 84:
      formato(kFormatoItems);
      return items(q);
    case 6:
      formato(kFormatoUno);
      return simple(q, QStringLiteral("Depositos"),
                    {QStringLiteral("idDeposito"), QStringLiteral("idDeposito AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion),
                     s_.CampoSiNo(QStringLiteral("DisponibleVentasPorOficina"), QStringLiteral("VO")),
                     s_.CampoSiNo(QStringLiteral("DisponiblePuntoDeVenta"), QStringLiteral("PV")),
                     s_.CampoSiNo(QStringLiteral("DisponibleEntrada"), QStringLiteral("E")),
                     s_.CampoSiNo(QStringLiteral("DisponibleSalida"), QStringLiteral("S")),
                     s_.CampoSiNo(QStringLiteral("DisponibleAjuste"), QStringLiteral("A")),
                     s_.CampoSiNo(QStringLiteral("DisponibleTrasladoDesde"), QStringLiteral("TD")),
                     s_.CampoSiNo(QStringLiteral("DisponibleTrasladoHasta"), QStringLiteral("TH")),
                     s_.CampoSiNo(QStringLiteral("ParaDevolucion"), QStringLiteral("Dev")),
                     QStringLiteral("idDBExterna AS ") + alias(QStringLiteral("DB Externa")),
                     QStringLiteral("DepositoExterno AS ") + alias(QStringLiteral("Dep. Externo"))},
                    {QStringLiteral("idDeposito"), QStringLiteral("Descripcion")}, false,
                    QStringLiteral("Inv = ") + s_.Strg(e_.inventario) + QStringLiteral(" AND Sistema = ") +
                        s_.sFalse());
    case 7:
      formato(kFormatoUno);
      return simple(q, QStringLiteral("Departamentos"),
                    {QStringLiteral("idDepartamento"), QStringLiteral("idDepartamento AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion),
                     QStringLiteral("ClaseDepartamento AS Clase"),
                     s_.CampoSiNo(QStringLiteral("EsServicio"), QStringLiteral("Servicio")),
                     s_.CampoSiNo(QStringLiteral("UsoInterno"), QStringLiteral("Interno")),
                     s_.CampoSiNo(QStringLiteral("Bloqueado"), QStringLiteral("Protegido")),
                     QStringLiteral("TasaArancelActual * 100 AS Arancel")},
                    {QStringLiteral("idDepartamento"), QStringLiteral("Descripcion")}, true);
    case 8:
      formato(kFormatoUno);
      return simple(q, QStringLiteral("Marcas"),
                    {QStringLiteral("idMarca"), QStringLiteral("idMarca AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion)},
                    {QStringLiteral("idMarca"), QStringLiteral("Descripcion")}, true);
    case 11:
      formato(kFormatoMonedas);
      return simple(q, QStringLiteral("Monedas"),
                    {QStringLiteral("idMoneda"), QStringLiteral("idMoneda AS ") + caption(kMoneda),
                     QStringLiteral("FactorConversion AS ") + caption(kFactorCambio),
                     QStringLiteral("Simbolo AS ") + caption(kSimbolo)},
                    {QStringLiteral("idMoneda"), QStringLiteral("Simbolo")}, false);
    case 13:
    case 52:
      formato(kFormatoDos);
      return simple(q, QStringLiteral("Usuarios"),
                    {QStringLiteral("idUsuario"), QStringLiteral("idUsuario AS ") + caption(kUsuario),
                     QStringLiteral("Descripcion AS ") + caption(kNombre),
                     QStringLiteral("idGrupo AS ") + caption(kGrupo),
                     s_.CampoSiNo(QStringLiteral("PermitirAcceso"), alias(QStringLiteral("Tiene Acceso"))),
                     QStringLiteral("AsignarVendedor AS ") + alias(QStringLiteral("Vendedor Asignado")),
                     s_.CampoSiNo(QStringLiteral("UtilizaPIN"), QStringLiteral("PIN")), QStringLiteral("email"),
                     s_.CampoSiNo(QStringLiteral("RecibeEmailGerencial"), QStringLiteral("EG")),
                     s_.CampoSiNo(QStringLiteral("RecibeCopiaDeEmailEnviados"), QStringLiteral("CC"))},
                    {QStringLiteral("idUsuario"), QStringLiteral("Descripcion"), QStringLiteral("idGrupo")}, false);
    case 14:
      formato(kFormatoDos);
      return simple(q, QStringLiteral("Grupos"),
                    {QStringLiteral("idGrupo"), QStringLiteral("idGrupo AS ") + caption(kUsuario),
                     QStringLiteral("Descripcion AS ") + caption(kNombre)},
                    {QStringLiteral("idGrupo"), QStringLiteral("Descripcion")}, false);
    case 15:
      formato(kFormatoDos);
      return precios(q);
    case 20:
      formato(kFormatoDos);
      return simple(q, QStringLiteral("Bancos"),
                    {QStringLiteral("idBanco"), QStringLiteral("idBanco AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion),
                     QStringLiteral("Telefonos AS ") + caption(kTelefonos)},
                    {QStringLiteral("idBanco"), QStringLiteral("Descripcion"), QStringLiteral("Telefonos")}, true);
    case 30:
      formato(kFormatoUno);
      return simple(q, QStringLiteral("ListaDePrecios"),
                    {QStringLiteral("idLista"), QStringLiteral("idLista AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion),
                     QStringLiteral("NombreCorto AS ") + caption(kNombreCorto)},
                    {QStringLiteral("idLista"), QStringLiteral("Descripcion"), QStringLiteral("NombreCorto")}, false);
    case 35:
      return porNumero(
          q,
          unir({QStringLiteral("Compras.idCompra"), QStringLiteral("Compras.idCompra AS ") + caption(kCodigo),
                QStringLiteral("Compras.idSedeCompania AS Sede"),
                s_.CampoSiNo(QStringLiteral("Compras.OrigenCompra"), QStringLiteral("Importacion")),
                QStringLiteral("Compras.Imp_NumeroPlanilla AS Planilla"),
                QStringLiteral("Compras.FechaCreacion AS ") + caption(kFecha),
                QStringLiteral("Compras.Total AS ") + caption(kMonto),
                s_.CampoSiNo(QStringLiteral("Compras.CreditoFiscalDeducible"), QStringLiteral("CrFisDed")),
                QStringLiteral("Compras.Documento AS ") + caption(kDocumento),
                QStringLiteral("Compras.NumeroPedido AS ") + alias(QStringLiteral("Pedido")),
                QStringLiteral("Compras.ComprobanteRetencion AS Retencion"),
                QStringLiteral("Proveedores.idProveedor AS ") + caption(kProveedor),
                QStringLiteral("Proveedores.Descripcion AS ") + caption(kDescripcionSinAcento),
                QStringLiteral("Compras.idEntrada AS ") + caption(kIngreso)}),
          QStringLiteral("Compras LEFT JOIN Proveedores ON Compras.idProveedor = Proveedores.idProveedor"),
          QStringLiteral("Compras.idCompania = ") + s_.Strg(e_.compania) +
              QStringLiteral(" AND Compras.idSedeCompania = ") + s_.Strg(e_.sede),
          QStringLiteral("Compras.idCompra"));
    case 36:
      formato(kFormatoDos);
      return simple(q, QStringLiteral("Personal"),
                    {QStringLiteral("idPersonal"), QStringLiteral("idPersonal AS ") + caption(kCodigo),
                     QStringLiteral("Nombre AS ") + caption(kNombre), QStringLiteral("Numero"),
                     QStringLiteral("Telefonos AS ") + caption(kTelefonos)},
                    {QStringLiteral("idPersonal"), QStringLiteral("Nombre"), QStringLiteral("Telefonos")}, false,
                    QStringLiteral("Oculto = ") + s_.sFalse());
    case 37:
      formato(kFormatoUno);
      return simple(q, QStringLiteral("Zonas"),
                    {QStringLiteral("idZona"), QStringLiteral("idZona AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion)},
                    {QStringLiteral("idZona"), QStringLiteral("Descripcion")}, false);
    case 41:
      formato(kFormatoUno);
      return simple(q, QStringLiteral("Colores"),
                    {QStringLiteral("idColor"), QStringLiteral("idColor AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion)},
                    {QStringLiteral("idColor"), QStringLiteral("Descripcion")}, false);
    case 43:
      return porNumero(q,
                       unir({QStringLiteral("Correlativo.idDocumento"),
                             QStringLiteral("Correlativo.idDocumento AS ") + caption(kCodigo),
                             QStringLiteral("Correlativo.Serie"),
                             QStringLiteral("Correlativo.DescripcionDocumento AS ") + caption(kDescripcion),
                             QStringLiteral("Correlativo.Prefijo"), QStringLiteral("Correlativo.Correlativo")}),
                       QStringLiteral("Correlativo"),
                       QStringLiteral("Correlativo.idCompania = ") + s_.Strg(e_.compania) +
                           QStringLiteral(" AND Correlativo.idSedeCompania = ") + s_.Strg(e_.sede),
                       QStringLiteral("Correlativo.idDocumento"));
    case 45:
    case 51:
      formato(kFormatoUno);
      return simple(q, b.ficha == 45 ? QStringLiteral("CategoriasTransacciones") : QStringLiteral("CategoriasRenglones"),
                    {QStringLiteral("idCategoria"), QStringLiteral("idCategoria AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion)},
                    {QStringLiteral("idCategoria"), QStringLiteral("Descripcion")}, false);
    case 50:
      return simple(q, QStringLiteral("DBExterna"),
                    {QStringLiteral("idDBExterna"), QStringLiteral("idDBExterna AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion)},
                    {QStringLiteral("idDBExterna"), QStringLiteral("Descripcion")}, false);
    case 55:
      formato(kFormatoUno);
      return simple(q, QStringLiteral("OperacionCaja"),
                    {QStringLiteral("idOperacionCaja"), QStringLiteral("idOperacionCaja AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion)},
                    {QStringLiteral("idOperacionCaja"), QStringLiteral("Descripcion")}, true,
                    QStringLiteral("Usuario = ") + s_.sTrue());
    case 57:
      formato(kFormatoUno);
      return simple(q, QStringLiteral("Unidades"),
                    {QStringLiteral("idUnidad"), QStringLiteral("idUnidad AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion)},
                    {QStringLiteral("idUnidad"), QStringLiteral("Descripcion")}, false);
    case 65:
      formato(kFormatoUno);
      return simple(q, QStringLiteral("PlanesDeCuenta"),
                    {QStringLiteral("idPlan"), QStringLiteral("idPlan AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion)},
                    {QStringLiteral("idPlan"), QStringLiteral("Descripcion")}, true);
    case 66:
      formato(kFormatoUno);
      return simple(q, QStringLiteral("ClasesDepartamentos"),
                    {QStringLiteral("idClaseDepartamento"),
                     QStringLiteral("idClaseDepartamento AS ") + caption(kCodigo),
                     QStringLiteral("Descripcion AS ") + caption(kDescripcion)},
                    {QStringLiteral("idClaseDepartamento"), QStringLiteral("Descripcion")}, true);
    default:
      return {};
  }
}

QString ConsultasBusquedaFichas::simple(const Busqueda& q, const QString& tabla, const QStringList& columnas,
                                        const QStringList& buscadas, bool exactaEstrecha, const QString& fijas) const {
  return QStringLiteral("SELECT ") + unir(columnas) + QStringLiteral(" FROM ") + tabla +
         donde({fijas, q.hayTexto ? condicionBusqueda(q, buscadas, exactaEstrecha) : QString()});
}

QString ConsultasBusquedaFichas::porNumero(const Busqueda& q, const QString& columnas, const QString& fuente,
                                           const QString& fijas, const QString& columnaNumero) const {
  QString busqueda;
  if (q.hayTexto) {
    // The key is a number: a text that is not one never reaches the query,
    // which then finds nothing.
    bool ok = false;
    const qlonglong n = q.b.texto.trimmed().toLongLong(&ok);
    busqueda = ok ? columnaNumero + QStringLiteral(" = ") + QString::number(n) : kNingunaFila;
  }
  return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente + donde({fijas, busqueda});
}

QString ConsultasBusquedaFichas::clientes(const Busqueda& q) const {
  const ServiciosRegistroFichas::BusquedaFicha& b = q.b;
  const QString columnas = unir({
      QStringLiteral("Clientes.idCliente"), QStringLiteral("Clientes.idCliente AS ") + caption(kCodigo),
      QStringLiteral("Clientes.Descripcion AS ") + alias(QStringLiteral("Nombre o Razón Social")),
      QStringLiteral("Clientes.Referencia"), QStringLiteral("Clientes.Representante"),
      QStringLiteral("Clientes.Telefonos AS ") + caption(kTelefonos),
      QStringLiteral("Clientes.VendedorPredeterminado AS ") + caption(kVendedor),
      QStringLiteral("S.SaldoPendiente AS ") + alias(QStringLiteral("Saldo Pendiente")),
      QStringLiteral("S.SaldoVencido AS ") + alias(QStringLiteral("Saldo Vencido")),
  });
  QString fuente = QStringLiteral("Clientes LEFT JOIN SaldosClientes S ON Clientes.idCliente = S.id AND S.idCompania = ") +
                   s_.Strg(e_.compania) + QStringLiteral(" AND S.idSedeCompania = ") + s_.Strg(e_.sede);
  const bool directo = b.modoBusqueda.compare(QLatin1String(kModoDirecto), Qt::CaseInsensitive) == 0;
  const QString activo = QStringLiteral("Clientes.Activo = ") + s_.sTrue();

  if (q.hayTexto && !directo && !q.rangoFTS.isEmpty()) {
    // Ranked by the full-text engine; inactive customers are found too.
    return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente + QStringLiteral(" INNER JOIN ") +
           q.rangoFTS + QStringLiteral(" Q ON Clientes.idCliente = Q.ClaveFTS ORDER BY Q.RangoFTS DESC");
  }
  QString condicion;
  if (q.hayTexto && directo) {
    condicion = donde({QStringLiteral("Clientes.idCliente = ") + s_.Strg(b.texto)});
  } else if (q.hayTexto) {
    condicion = donde({activo, condicionBusqueda(q,
                                                 {QStringLiteral("Clientes.idCliente"), QStringLiteral("Clientes.Descripcion"),
                                                  QStringLiteral("Clientes.Representante"),
                                                  QStringLiteral("Clientes.Referencia")},
                                                 true)});
  } else if (!b.infoAdic01.isEmpty()) {
    condicion = donde({QStringLiteral("EXISTS (SELECT 1 FROM MovimientoCuenta M WHERE M.idCliente = Clientes.idCliente "
                                      "AND M.idCompania = ") +
                       s_.Strg(e_.compania) + u')'});
  } else {
    condicion = donde({activo});
  }
  return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente + condicion;
}

QString ConsultasBusquedaFichas::proveedores(const Busqueda& q) const {
  const ServiciosRegistroFichas::BusquedaFicha& b = q.b;
  const QString columnas = unir({
      QStringLiteral("Proveedores.idProveedor"), QStringLiteral("Proveedores.idProveedor AS ") + caption(kCodigo),
      QStringLiteral("Proveedores.Descripcion AS ") + caption(kDescripcion),
      QStringLiteral("Proveedores.email AS ") + alias(QStringLiteral("Direccion Email")),
      QStringLiteral("Proveedores.Telefonos"), QStringLiteral("Proveedores.Fax"),
      QStringLiteral("Proveedores.DiasCredito AS ") + caption(kDiasCredito),
      QStringLiteral("S.SaldoPendiente AS ") + alias(QStringLiteral("Saldo Pendiente")),
      QStringLiteral("S.SaldoVencido AS ") + alias(QStringLiteral("Saldo Vencido")),
  });
  const QString fuente =
      QStringLiteral("Proveedores LEFT JOIN SaldosProveedores S ON Proveedores.idProveedor = S.id AND S.idCompania = ") +
      s_.Strg(e_.compania) + QStringLiteral(" AND S.idSedeCompania = ") + s_.Strg(e_.sede);
  bool filtrosValidos = true;
  QString filtro = FiltroBusqueda::Condiciones(b.filtros, s_, filtrosValidos);
  if (!filtrosValidos) {
    qWarning("ConsultasBusquedaFichas: a supplier filter that cannot be written; the look-up lists nothing");
    filtro = kNingunaFila;
  }
  QStringList condiciones;
  if (q.hayTexto) {
    condiciones << condicionBusqueda(q,
                                     {QStringLiteral("Proveedores.idProveedor"), QStringLiteral("Proveedores.Descripcion"),
                                      QStringLiteral("Proveedores.Representante"), QStringLiteral("Proveedores.Direccion"),
                                      QStringLiteral("Proveedores.Telefonos")},
                                     true);
  } else if (!b.infoAdic01.isEmpty()) {
    condiciones << QStringLiteral(
                       "EXISTS (SELECT 1 FROM MovimientoCuenta M WHERE M.idProveedor = Proveedores.idProveedor AND "
                       "M.idCompania = ") +
                       s_.Strg(e_.compania) + u')';
  }
  condiciones << filtro;
  return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente + donde(condiciones);
}

QString ConsultasBusquedaFichas::items(const Busqueda& q) const {
  const ServiciosRegistroFichas::BusquedaFicha& b = q.b;
  const bool conDeposito = !b.infoAdic01.isEmpty();
  const bool conLista = conDeposito && !b.infoAdic02.isEmpty();

  QStringList columnas{QStringLiteral("I.idItem"), QStringLiteral("I.idItem AS ") + caption(kCodigo),
                       QStringLiteral("I.Plu"), QStringLiteral("I.Descripcion AS ") + caption(kDescripcion)};
  if (e_.capItems2Descripciones)
    columnas << QStringLiteral("I.Descripcion2 AS ") + alias(QStringLiteral("Descripción 2"));
  columnas << QStringLiteral("I.ReferenciaFabrica AS Ref") << QStringLiteral("CO.Descripcion AS Color")
           << QStringLiteral("I.idMarca AS ") + caption(kMarca);
  if (!conLista) columnas << s_.CampoSiNo(QStringLiteral("I.Exento"), QStringLiteral("Exen"));
  columnas << QStringLiteral("I.idDepartamento AS ") + caption(kDepartamento);

  const QString colores = QStringLiteral(" LEFT JOIN Colores CO ON I.Color = CO.idColor");
  const QString cantidades =
      QStringLiteral(" LEFT JOIN Cantidades ON Cantidades.idItem = I.idItem AND Cantidades.EsUnidadPrincipal = ") +
      s_.sTrue() + QStringLiteral(" AND Cantidades.idDeposito = ") + s_.Strg(b.infoAdic01);
  const QString existencia = QStringLiteral("Cantidades.Cantidad AS ") + alias(QStringLiteral("Exist ") + b.infoAdic01);
  QString fuente;
  QStringList buscadas{QStringLiteral("I.idItem"), QStringLiteral("I.Descripcion"), QStringLiteral("I.idMarca"),
                       QStringLiteral("I.ReferenciaFabrica"), QStringLiteral("I.idDepartamento")};
  if (!conDeposito) {
    columnas << QStringLiteral("Departamentos.ClaseDepartamento AS Clase")
             << s_.CampoSiNoExt(QStringLiteral("I.TipoItem = 1"), QStringLiteral("Comp"))
             << s_.CampoSiNoExt(QStringLiteral("I.TipoItem = 2"), QStringLiteral("Serv"))
             << s_.CampoSiNo(QStringLiteral("I.RequiereSeriales"), QStringLiteral("Serial"))
             << s_.CampoSiNoExt(QStringLiteral("I.Inventariar = ") + s_.sFalse(), QStringLiteral("NoInv"));
    fuente = QStringLiteral("Items I INNER JOIN Departamentos ON I.idDepartamento = Departamentos.idDepartamento") +
             colores;
  } else if (!conLista) {
    columnas << existencia;
    fuente = QStringLiteral("Items I") + cantidades + colores;
  } else {
    columnas << s_.sIIF(QStringLiteral("Precios.Exento = ") + s_.sTrue(), QStringLiteral("Precios.Precio"),
                        QStringLiteral("(Precios.Precio * (Imp.Alicuota + 1))"),
                        alias(QStringLiteral("Precio ") + b.infoAdic02))
             << existencia;
    fuente = QStringLiteral("Items I") + cantidades +
             QStringLiteral(" LEFT JOIN Precios ON Precios.idItem = I.idItem AND Precios.idUnidad = ") +
             s_.Strg(QStringLiteral("DEF")) + QStringLiteral(" AND Precios.Fijo = ") + s_.sTrue() +
             QStringLiteral(" AND Precios.idLista = ") + s_.Strg(b.infoAdic02) +
             QStringLiteral(" LEFT JOIN Impuestos Imp ON I.ClaseI = Imp.IndiceClase AND Imp.Activo = ") + s_.sTrue() +
             colores;
    buscadas = {QStringLiteral("I.idItem"), QStringLiteral("I.Descripcion"), QStringLiteral("I.idMarca"),
                QStringLiteral("I.idDepartamento")};
  }

  // The caller's conditions, then the active test, then the hidden test.
  bool filtrosValidos = true;
  QString filtro = FiltroBusqueda::Condiciones(b.filtros, s_, filtrosValidos);
  if (!filtrosValidos) {
    qWarning("ConsultasBusquedaFichas: an item filter that cannot be written; the look-up lists nothing");
    filtro = kNingunaFila;
  }
  QStringList condiciones{filtro};
  if (b.soloActivo) condiciones << QStringLiteral("I.Activo = ") + s_.sTrue();
  condiciones << QStringLiteral("I.Oculto = ") + s_.sFalse();

  const QString seleccion = QStringLiteral("SELECT ") + unir(columnas) + QStringLiteral(" FROM ") + fuente;
  if (q.hayTexto && !q.rangoFTS.isEmpty()) {
    return seleccion + QStringLiteral(" INNER JOIN ") + q.rangoFTS + QStringLiteral(" Q ON I.idItem = Q.ClaveFTS") +
           donde(condiciones) + QStringLiteral(" ORDER BY Q.RangoFTS DESC");
  }
  // The exact switch only turns the search into equality: every column is
  // still compared.
  if (q.hayTexto) condiciones << condicionBusqueda(q, buscadas, false);
  return seleccion + donde(condiciones);
}

QString ConsultasBusquedaFichas::precios(const Busqueda& q) const {
  const std::optional<QString> siglas =
      e_.siglasImpuestoPredeterminado ? e_.siglasImpuestoPredeterminado() : std::nullopt;
  if (!siglas) return {};
  const ServiciosRegistroFichas::BusquedaFicha& b = q.b;
  QString conImpuesto = TextosFichas::texto(kMas).trimmed() + u' ' + QString(*siglas).remove(u'.');
  const QString columnas = unir({
      QStringLiteral("I.idItem"), QStringLiteral("I.idItem AS ") + caption(kCodigo),
      QStringLiteral("P.idLista AS ") + caption(kLista), QStringLiteral("P.idUnidad AS ") + alias(QStringLiteral("Presentacion")),
      s_.Concat({QStringLiteral("I.Descripcion"), s_.Strg(QStringLiteral(" "), false), QStringLiteral("I.idMarca")}) +
          QStringLiteral(" AS ") + caption(kDescripcion),
      QStringLiteral("I.idDepartamento AS ") + caption(kDepartamento),
      QStringLiteral("IUC.CostoActual AS ") + caption(kCostoActual), QStringLiteral("IUC.ItemCapaCodigo AS Capa"),
      QStringLiteral("P.Precio AS ") + caption(kPrecio),
      s_.sIIF(QStringLiteral("P.Exento = ") + s_.sTrue(), QStringLiteral("P.Precio"),
              QStringLiteral("P.Precio * (U.Alicuota + 1)"), alias(conImpuesto)),
  });
  const QString fuente =
      QStringLiteral("Items I INNER JOIN VistaItemsUnidadesCapas IUC ON IUC.idItem = I.idItem"
                     " LEFT JOIN Precios P ON P.idItem = I.idItem AND P.idUnidad = IUC.idUnidad"
                     " AND P.ItemCapaCodigo = IUC.ItemCapaCodigo"
                     " LEFT JOIN Impuestos U ON U.IndiceClase = I.ClaseI AND U.Activo = ") +
      s_.sTrue();
  QStringList condiciones{QStringLiteral("I.Oculto <> ") + s_.sTrue(),
                          QStringLiteral("IUC.Inv = ") + s_.Strg(e_.inventario)};
  if (q.hayTexto) {
    condiciones << QStringLiteral("I.idItem = ") + s_.Strg(b.texto);
    if (!b.infoAdic01.isEmpty()) condiciones << QStringLiteral("P.idLista = ") + s_.Strg(b.infoAdic01);
  }
  return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente + donde(condiciones);
}
