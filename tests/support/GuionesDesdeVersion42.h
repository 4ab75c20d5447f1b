#pragma once
// The scripts of the layouts after version 41 (the commission engine, the
// staff card, the commission tables, the role terms): a database made
// without them is one of version 41.
#include <QStringList>

inline const QStringList kGuionesDesde42 = {
    QStringLiteral("schema_35a_comisiones.cm"),        QStringLiteral("schema_35b_personal.cm"),
    QStringLiteral("schema_35b_tablascomisiones.cm"),  QStringLiteral("defaults_35b_tablascomisiones.cm"),
    QStringLiteral("schema_35r_rolespersonal.cm"),       QStringLiteral("schema_35p_pagoscomisiones.cm"),
    QStringLiteral("schema_35m_comisionesmensuales.cm"), QStringLiteral("defaults_35m_comisionesmensuales.cm"),
    QStringLiteral("schema_36a_clinica.cm"),            QStringLiteral("schema_36d_atencion.cm"),
    QStringLiteral("schema_36o_odontograma.cm"),      QStringLiteral("schema_36s_aseguradoras.cm"),
    QStringLiteral("schema_53a_imagenes.cm"),
    QStringLiteral("schema_36r_fichaclinica.cm"),
    QStringLiteral("schema_36h_historialclinico.cm"),
};
