<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Kelvaro</name>
    <message>
        <source>计算结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体积计算界面 BACK UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重量计算界面 BACK UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、体积计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3、管子膨胀量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4、流量、速度转换计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5、万年历计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6、拉线挠度计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7、货油加热系统计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8、节流孔板计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9、绝热计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10、支管合并管径计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11、科学计算器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12、版本信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13、焊接直通套筒选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆柱体体积计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆锥体体积计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆环体积计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆台体积计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆筒体积计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方形体体积计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>球体体积计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>球冠体积计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   槽钢   重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 等边角钢 重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不等边角钢 重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  工字钢  重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 普通钢板 重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   腹板   重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直角三角板 重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  圆柱体  重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  圆 筒  重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  圆 台  重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  球 体  重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  球 冠  重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  1、管子绝热包扎计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  2、舱柜绝热包扎计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、用蒸汽加热货油</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  2、用热媒油加热货油</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度转换成流量(V→Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>速度V：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管子外径d：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管子壁厚t：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>流量Q：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>流量转换成速度(Q→V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>风道边长A：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>风道边长B：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>流 量 速 度 转 换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择设备：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、风    道</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、管    子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换至&quot;风道&quot;  流量速度转换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换至&quot;管子&quot;  流量速度转换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管 子 流 量 速 度 转 换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>风 道 流 量 速 度 转 换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支管合并管径计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清  除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总管理论通径DN：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总管选择通径DN：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、本程序主要用于计算2-10根支管汇总成一根总管时，不改变汇总后管内流体的流通面积（流速）时的总管的通径。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kis-导热系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>his-传热系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tp-管内介质温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tis-包扎后温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ta-环境温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D0-管子外径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、公式及参考值参照《船舶设计实用手册》轮机分     册P612-P614，国防工业出版社出版。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、程序中所列出的公式为估算公式，因此计算结果     仅供参考。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管子绝热包扎计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包扎厚度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包扎厚度t：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清   除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>估算公式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α-包扎外表面换热系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>δ-包扎厚度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t1-舱柜油温</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tw-环境温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舱柜绝热包扎计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外表面温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外表面温度t：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管子内径D：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节流孔径d：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>流体流量Q：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局部压力损失P：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节 流 孔 板 计 算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实验数据：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节流孔径与管子内径比d/D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>局部损失系数ξ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已知节流孔径求压力损失P：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已知压力损失求节流孔径d：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此处计算数据仅供参考,以上面计算数据为准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW34</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW42</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW48</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW76</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW89</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW114</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN125</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW140</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN150</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW168</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW219</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管通径DN250</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无缝钢管外径DW273</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D--外径:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T--壁厚:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L--长度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M--质量:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>焊接直通套筒选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所需直通套筒:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算结果数据小数位数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重  量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L--长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N--数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单件重量：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总重量：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等边角钢重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热扎等边角钢重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择等边角钢的尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等边角钢尺寸型式：L b×b×d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择等边角钢的型号  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>根</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、程序中理论重量及参考数值（摘自GB9787-88）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、只需要输入边宽，边厚及长度，点击“计算结果    ”或按回车键及可得出重量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不等边角钢重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热扎不等边角钢重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择不等边角钢的尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不等边角钢尺寸型式：L B×b×d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择不等边角钢的型号  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、程序中理论重量及参考数值（摘自GB9788-88）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、只需要输入长边宽度、短边宽度、边厚及长度      点击“计算结果”或按回车键及可得出重量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>槽钢重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热扎槽钢重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择槽钢的尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>槽钢尺寸型式：[ H×B×D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择槽钢的型号  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、程序中理论重量及参考数值（摘自GB707-88）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、只需要输入型号，及长度，点击“计算结果”及    可得出重量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工字钢重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热扎工字钢重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择工字钢的尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工字钢尺寸型式：工H×B×D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先选择工字钢的型号  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、程序中理论重量及参考数值（摘自GB706-88）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>钢的密度为7.85*10**3  kg/m**3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体  积</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D--直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H--高度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a--边长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b--边长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>块</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的半径R有误  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方形体计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c--边长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的数据有误  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D--外直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d--内直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R--外半径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>r--内半径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的直径D有误  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D--大直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d--小直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A--下半径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的下半径A有误  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆筒重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆台重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>球体重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>球冠重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆柱体重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未输入直径值D，或输入值有误   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通钢板重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c--厚度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n--数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的边长a或b有误   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直角三角板重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t--厚度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腹板重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a--上底边</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>b--下底边</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H2--短高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H1--长高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R1--圆角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R2--圆角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上底边a不能大于等于下底边b，请确认数字是否输入正确  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长高H1不能小于等于短高H2，请确认数字是否输入正确  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的边长有误,请重输   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>科 学 计 算 器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d--钢丝直径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x--任意点到端点距离</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L--两端点的距离</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G--重锤重量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未能启动电子表格程序打开计算书。计算书已保存为文件：
%1
请用电子表格程序打开此文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算书无法写入临时文件夹，导出未完成：
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留%1位小数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留N位小数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 结束并退出  E X I T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回主界面 BACK UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值超出计算范围，无法得出结果，请检查输入的数据。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>欢迎使用Kelvaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本：V%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结束并退出EXIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明：请选择要计算的项目，鼠标点击及可进入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>返回主界面BACK UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版体信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、本程序版本号V%1，2005-04-18首次编写，2006-02-07第17次修订；由Kelvaro轮机专业设计组编写。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、如有不便，请勿用。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3、希望大家能给我宝贵的建议，让程序更加丰富、界面更友好、操作更简便。
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序设计的目的</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、本程序是为了更方便轮机专业的部份计算而编写，操作简单、方便、实用，同时也能够提高你的工作效率。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、本程序把轮机专业常用的钢板、槽钢、角钢等的重量计算归纳到一起，打破了以往查五金手册才能计算钢材重量的不便。以便</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轮机专业在设绘基座图时能够快速通过本程序计算出耗材的重量。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3、本程序提供万年历计算、方便计算日期、天数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4、本程序提供舱柜加热计算，并可英文导出EXCEL作为理论依据，供船东参考。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5、本程序提供管子的膨胀量计算，并可英文导出EXCEL作为理论依据，供船东参考，也可中文导出EXCEL作为理论依据。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6、本程序提供流速与流量的相互转换。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7、本程序提供节流孔板的局部压力计算，同亦能进行节流孔孔径计算。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8、本程序提供管路及油舱柜的绝热包扎计算。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9、本程序提供2-10根支管汇总成一根总管后不改变流通面积(流速)的情况下总管通径的估算。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvaro轮机专业设计组  2005-04-18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绝   热   计   算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择计算类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用鼠标选择计算类型，点击及可进入相应的计算界面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货油加热系统计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择加热工质：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用鼠标选择加热工质，点击及可进入相应的计算界面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、公式及相关参数参考人民交通出版社《轮机工程手册》下   ，第1253页、第1254页，及中国船舶工业总公司出版的《    船舶设计手机》-轮机分册第265-266页，第328-331页。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、计算程序表框中红色的输入值为常用推荐值，根据计算的    实际情况，可以修改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3、如果要导出至EXCEL，必须用英文填写好船名和油舱名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4、程序中允许不填写与计算无关的参数，如：程序中设有4    个邻舱，如果与计算无关的邻舱，其参数可以不填写。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算书单元格 %1（以“%2”开头）的文字超过电子表格一格能容纳的 %3 个字符，计算书未导出。请缩短相应输入框中的文字后再导出。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加热时间输入有误  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未选择蒸汽压力，请选择  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蒸汽凝水温度取值在100℃-150℃之间，否则计算错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热媒油的进出口温度输入有误  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请按管子标准，输入管子外径  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货油舱舱容输入错误  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入货油舱舱容  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油的比重ρ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货油舱舱容V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油的初温t&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油的终温t&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油的比热C </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 需查表，原油约为2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油加温时间t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舷外水温度t1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舷外空气温度t2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.1邻舱温度t3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.2邻舱温度t4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.3邻舱温度t5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NO.4邻舱温度t6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油接触水线下舷板面积F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油接触船底面积F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油接触水线上舷板面积F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油舱的甲板面积F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油与NO.1邻舱接触面积F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油与NO.2邻舱接触面积F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油与NO.3邻舱接触面积F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油与NO.4邻舱接触面积F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油与水线下舷板面传热系数k1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油与船底面传热系数k2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油与水线上舷板面传热系数k3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油向甲板面传热系数k4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油向邻舱壁传热系数k5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>说明：1、公式及相关参数参考《轮机工程手册》及《船舶设计实用手册》轮机分册。
&#x3000;&#x3000;&#x3000;2、红色的输入值为常用推荐值，可根据实际情况修改。
&#x3000;&#x3000;&#x3000;3、与计算无关的邻舱，其温度和面积可以不填写。
&#x3000;&#x3000;&#x3000;4、导出EXCEL前，必须用英文填写船名和油舱名。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加温盘管外径d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加温盘管内径di</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>并联管程数Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加热盘传热系数k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对钢管:k=100-120,铝黄铜管:k=200-220</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算结果：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油实际吸收热量Q1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>油散失的热量Q2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加热所需总热量Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加温管面积F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加热管长度L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每联的管长l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加热面积比R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出必填内容（英文）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHIP NAME：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货油加热系统计算蒸汽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货油加热系统计算热油</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货油加热系统计算（热油）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货油加热系统计算(热油)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所需热媒油流量Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已知数据：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热油进口温度t&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热油出口温度t&quot;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热媒油的比热CT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择加热蒸汽压力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货油加热系统计算（蒸汽）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货油加热系统计算(蒸汽)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加热蒸汽耗量G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蒸汽及盘管参数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加热工质-蒸汽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蒸汽凝水温度t&quot;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、公式引用于国防工业出版社《船舶设计实用手册》轮机分册，第631页                             2、管子的最低温度可用技术规格书中规定的航区最低温度。                                          3、“船名+管子名称”可以不填，如果要导出EXCEL，  那就必须填写“船名+管子名”                     4、“船名+管子名称”的填写方法如“1100TUE-9排气管”，“40000CDWT-1/2排气管”等。             5、要用英文导出管子名必须用英文填写如“1100TUE -9 VENT-PIPE”，“40000CDWT-1/2 VENT-PIPE”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管子膨胀量计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t2--管子的最高温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t1--管子的最低温度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L--管子的计算长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 船名+管子名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1100TUE-9排气管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>△t--温差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>               △L--膨胀量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>膨胀量值小数位数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文导出EXCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清 除 计 算 数 据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入值有错误 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入值(管子厚度)有错误  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择支管的数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总管通径大于400，不推荐此合并方式   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1根支管汇总一根总管</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>支管%1通径DN%1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环境温度请选择0~45度内   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环境温度不能与包扎后的温度为同一值   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的传热系数数据有误   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的管子外径数据有误   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按输入的数据求不出包扎厚度，请检查输入的数据   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的包扎厚度数据有误   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的换热系数数据有误   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包扎层外径，m；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管子外径，m；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绝热材料导热系数，W/mK，通常取0.074～0.082；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外表面传热系数，W/m²K，通常取5～60；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>管内介质温度，℃；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包扎后外表面温度，℃，通常不大于50℃；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环境温度，℃。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>式中：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>舱壁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>岩棉毡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>镀锌铁皮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空气层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、包扎材料：岩棉毡，钢隔条 50×25×3，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外包镀锌铁皮。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、计算目的：求包扎后的外表面温度。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3、计算公式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4、假定条件：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>α取3～15 W/(m²·℃)，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通风条件越好取值越大；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空气层按 Nu = 1.3～1.5 计算；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>钢隔条的导热忽略不计。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的节流孔径不符合本程序的要求   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入的已知数据有误  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实验数据中节流孔径与管子内径比d/D有相同的数值，无法拟合公式，请检查实验数据。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实验数据中局部损失系数ξ有相同的数值，无法拟合公式，请检查实验数据。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实验数据无法拟合公式，请检查实验数据。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>流体流量Q为0时无法求出节流孔径，请检查输入的数据。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>啮合公式为：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节流孔板计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>流量速度转换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择无缝钢管通径DN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请选择无缝钢管外径DW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留1位小数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留2位小数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留3位小数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半径 R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度 H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边长 a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边长 b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边长 c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外半径 R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内半径 r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直径 D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小半径 r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大半径 R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下半径 A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚度 c</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直角边 a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>直角边 b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>厚度 t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上底边 a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下底边 b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长高 H1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>短高 H2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长度 L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边厚 d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腿宽 B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腰厚 D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边宽 b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长边宽 B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>短边宽 b</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能计算  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>推算的日期超出计算范围（0001-01-01至9999-12-31），无法得出结果，请检查输入的天数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>现在：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1、type1中是已知某一天日期，计算其之前或之后     X天时的日期。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2、type1中操作简单，先选择日期或输入日期，然     后输入天数，点击“向后”按钮及可算出之后的    日期，点击“向前”及可得出之前的日期。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3、type2中是已知某两个日期，计算其之间相差的     天数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4、type2中操作简单，选择或输入两个日期，然后     单击“计算结果”按钮及可得两日期相差的天数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>万 年 历 计 算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向 后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向 前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>结果日期：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一日期：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第二日期：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相差日期：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>挠度计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拉线挠度计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拉 线 挠 度 计 算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>挠度值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>钢丝的密度为7.85*10**3  kg/m**3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未输入重锤的重量，请输入重锤的重量,且重锤的重量必须大于零  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重锤 G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>挠度 f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>科学计算器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>万年历计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工100x68x4.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工120x74x5.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工126x74x5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工140x80x5.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工160x88x6.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工180x94x6.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工200x100x7.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工200x102x9.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工220x110x7.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工220x112x9.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工240x116x8.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工240x118x10.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工250x116x8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工250x118x10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工270x122x8.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工270x124x10.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工280x122x8.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工280x124x10.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工300x126x9.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工300x128x11.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工300x130x13.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工320x130x9.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工320x132x11.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工320x134x13.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工360x136x10.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工360x138x12.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工360x140x14.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工400x142x10.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工400x144x12.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工400x146x14.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工450x150x11.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工450x152x13.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工450x154x15.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工500x158x12.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工500x160x14.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工500x162x16.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工550x168x12.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工550x168x14.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工550x170x16.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工560x166x12.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工560x168x14.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工560x170x16.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工630x176x13.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工630x178x15.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工630x180x17.0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
